/*
 * Maps the component names used in templates to their types, each with an optional loader that
 * copies template fields into a new component. Most loaders hand the field's present value to the
 * reader as the fallback, so the defaults stay in the component classes.
 */
#include "framework/ui/FrameworkUiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Font.h"
#include "framework/log/ScreenLogViewer.h"
#include "framework/scene/EventTriggerListener.h"
#include "framework/ui/ButtonAnim.h"
#include "framework/ui/SBangScreenAdaptive.h"
#include "framework/ui/SButtonOnOrOff.h"
#include "framework/ui/SFontReplace.h"
#include "framework/ui/STabButton.h"
#include "framework/ui/STextGradient.h"
#include "framework/ui/SUiPassEvent.h"

namespace TrellEngine::UI {

void RegisterFrameworkUiComponents() {
    using Stage::FieldReader;
    Stage::ComponentRegistry& r = Stage::ComponentRegistry::Global();
    r.Register<SButtonOnOrOff>("SButtonOnOrOff",
                               [](SButtonOnOrOff& c, FieldReader& f) { c.On = f.Bool("On", c.On); });
    r.Register<STabButton>("STabButton",
                           [](STabButton& c, FieldReader& f) { c.GroupId = f.Int("GroupId", c.GroupId); });
    r.Register<ButtonAnim>("ButtonAnim", [](ButtonAnim& c, FieldReader& f) {
        // StartPosition is not loaded, because ButtonAnim measures it from the image before the
        // first frame.
        f.Ref("MoveImg", c.MoveImg);
        c.TargetPosition = f.Vec3("TargetPosition", c.TargetPosition);
    });
    r.Register<SUiPassEvent>("SUiPassEvent");
    r.Register<STextGradient>("STextGradient", [](STextGradient& c, FieldReader& f) {
        c.topColor = f.Color("topColor", c.topColor);
        c.bottomColor = f.Color("bottomColor", c.bottomColor);
    });
    r.Register<SFontReplace>("SFontReplace", [](SFontReplace& c, FieldReader& f) {
        // Read only when the template names a font, so that otherwise TmpFont keeps what it has.
        if (f.Has("TmpFont")) c.TmpFont = f.Asset<Stage::Font>("TmpFont");
    });
    r.Register<SBangScreenAdaptive>("SBangScreenAdaptive", [](SBangScreenAdaptive& c, FieldReader& f) {
        // Offset and Odd do not outlast the first frame: SBangScreenAdaptive::OnFirstFrame
        // overwrites both.
        c.Offset = f.Float("Offset", c.Offset);
        c.Odd = f.Float("Odd", c.Odd);
        c.FixOffset = f.Int("FixOffset", c.FixOffset);
    });
    r.Register<EventTriggerListener>("EventTriggerListener");
    RegisterScreenLogViewer();
}

}  // namespace TrellEngine::UI
