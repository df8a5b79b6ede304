#pragma once
// Registers the video player with the component registry ("VideoPlayer").

namespace Stage {
void RegisterVideoComponents();
}
