/*
 * Copies the source pixels across whenever Raise called no handler, even if handlers with
 * destroyed owners were listed.
 */
#include "framework/velt/StageDispatcher.h"

#include "engine/render/Bitmap.h"

namespace VeltEngine {

void StageDispatcher::OnRenderImage(const Stage::Bitmap& source, Stage::Bitmap& destination) {
    if (!RenderImage.Raise(Owner(), source, destination))
        destination.Write(0, 0, source.Width(), source.Height(), source.Pixels().data());
}

}  // namespace VeltEngine
