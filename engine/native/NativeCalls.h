#pragma once
// NativeCalls: the engine's door to the Android Java side (classes by name, new objects, static
// and instance calls, field reads, proxies the Java side calls back). Only code that has checked
// that it runs on Android goes through it, exactly as a non-Android build would never call it; the
// desktop implementation therefore only reports misuse. Tests install a RecordingNativeCalls.

#include <memory>
#include <string>

#include "engine/native/NativeValue.h"
#include "engine/platform/PlatformKind.h"

namespace Stage {

/// An object of ours that implements a Java interface; the Java side calls its methods by name.
/// Held by shared pointer: the implementation keeps it alive while the Java side may call it.
class NativeProxy {
public:
    explicit NativeProxy(std::string interfaceName) : _interfaceName(std::move(interfaceName)) {}
    virtual ~NativeProxy() = default;
    NativeProxy(const NativeProxy&) = delete;
    NativeProxy& operator=(const NativeProxy&) = delete;

    /// The Java interface, fully qualified ("com.trellworks.ad.AdListener").
    const std::string& InterfaceName() const { return _interfaceName; }

    /// One call from the Java side. It runs on a thread of the Java side's choosing: it must not
    /// touch scenes or components directly but hand its work to the main loop.
    virtual NativeValue OnCall(const std::string& method, const NativeArgs& args) = 0;

private:
    std::string _interfaceName;
};

class NativeCalls {
public:
    virtual ~NativeCalls() = default;

    /// The class of that fully qualified name; a null handle when there is none.
    virtual NativeClass FindClass(const std::string& className) = 0;
    /// A new instance through the constructor matching `args`; null on failure.
    virtual NativeObject NewObject(const std::string& className, const NativeArgs& args) = 0;
    /// A static method; its result, or null for void methods and failures.
    virtual NativeValue CallStatic(const NativeClass& cls, const std::string& method,
                                   const NativeArgs& args) = 0;
    /// An instance method of `object`; null for void methods and failures (a null object fails).
    virtual NativeValue Call(const NativeObject& object, const std::string& method,
                             const NativeArgs& args) = 0;
    /// A static field's value.
    virtual NativeValue GetStatic(const NativeClass& cls, const std::string& field) = 0;
    /// An instance field's value.
    virtual NativeValue Get(const NativeObject& object, const std::string& field) = 0;
    /// A Java object implementing the proxy's interface, to pass as an argument. The proxy lives
    /// at least as long as this implementation.
    virtual NativeObject CreateProxy(std::shared_ptr<NativeProxy> proxy) = 0;
};

/// The implementation for a platform. This tree builds for the desktop only, so every kind gets
/// the implementation without a Java side (the Android build adds its JNI one here).
std::unique_ptr<NativeCalls> MakeNativeCalls(PlatformKind platform);

}  // namespace Stage
