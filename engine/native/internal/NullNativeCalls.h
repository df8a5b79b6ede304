#pragma once
// NullNativeCalls: the native-call interface of a build without a Java side. Reaching it is a bug
// (the caller forgot its platform check): every call logs an error and returns null.

#include "engine/native/NativeCalls.h"

namespace Stage {

class NullNativeCalls : public NativeCalls {
public:
    NativeClass FindClass(const std::string& className) override;
    NativeObject NewObject(const std::string& className, const NativeArgs& args) override;
    NativeValue CallStatic(const NativeClass& cls, const std::string& method,
                           const NativeArgs& args) override;
    NativeValue Call(const NativeObject& object, const std::string& method, const NativeArgs& args) override;
    NativeValue GetStatic(const NativeClass& cls, const std::string& field) override;
    NativeValue Get(const NativeObject& object, const std::string& field) override;
    NativeObject CreateProxy(std::shared_ptr<NativeProxy> proxy) override;
};

}  // namespace Stage
