// A video module built against another version of the engine's video interface: the engine must
// refuse it before calling anything else of it. Its entry point must therefore never run.

#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int StageVideoModuleVersion() {
    return 999;
}

extern "C" __attribute__((visibility("default"))) void* StageOpenFfmpegVideo(const char*, void*) {
    std::abort();
}
