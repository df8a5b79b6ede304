#pragma once
// Registers the framework's UI components with the component registry, with loaders for their
// template fields: SButtonOnOrOff (On), STabButton (GroupId), ButtonAnim (MoveImg,
// TargetPosition), SUiPassEvent, STextGradient (topColor, bottomColor), SFontReplace (TmpFont),
// SBangScreenAdaptive (Offset, Odd, FixOffset), EventTriggerListener and the on-screen log viewer.
// Registering twice changes nothing.

namespace TrellEngine::UI {

void RegisterFrameworkUiComponents();

}  // namespace TrellEngine::UI
