// sample_scene3d: the framework's 3D helpers in one scene. A capsule walks up and down a street;
// the camera follows it from the side, and each wall between them turns see-through while it
// hides the walker, frosted, (SCameraTransparent); a caption at the top says what is shown; the houses and
// posts are merged into one mesh per material at start (SMeshMergeManager); the frame rate shows in the top
// right corner (ShowFPS).
//   sample_scene3d                        # a window
//   sample_scene3d --headless --frames 120 --fixed-dt 0.0166667 --screenshot scene3d.png

#include "app/samples/SampleMain.h"
#include "app/samples/Scene3D.h"

int main(int argc, char** argv) {
    return Lumbra::Samples::RunSample(argc, argv, "sample_scene3d", Lumbra::Samples::BuildScene3D);
}
