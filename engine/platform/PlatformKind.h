#pragma once

namespace Stage {

/// The kind of build the program runs as. The desktop build is the Linux player; tests may
/// pretend to be another.
enum class PlatformKind {
    Android,
    IPhonePlayer,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    LinuxPlayer,
    LinuxEditor,
    WebPlayer,
    Other,
};

}  // namespace Stage
