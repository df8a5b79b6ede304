/*
 * Answers each native call with one logged error and an empty result, without throwing. Each
 * method spells out the attempted call, passes the text to Refuse and returns a default value, so
 * callers carry on with nulls.
 */
#include "engine/native/internal/NullNativeCalls.h"

#include "engine/core/Console.h"

namespace Stage {
namespace {

void Refuse(const std::string& what) {
    Console::Error("Native call " + what + " refused: this platform has no Java side");
}

}  // namespace

NativeClass NullNativeCalls::FindClass(const std::string& className) {
    Refuse("FindClass(" + className + ")");
    // A default handle has id 0, so IsNull() holds, and its name is empty too: a later CallStatic
    // of "show" on it logs ".show()".
    return {};
}

NativeObject NullNativeCalls::NewObject(const std::string& className, const NativeArgs& args) {
    Refuse("new " + className + "(" + DescribeNativeArgs(args) + ")");
    return {};
}

NativeValue NullNativeCalls::CallStatic(const NativeClass& cls, const std::string& method,
                                        const NativeArgs& args) {
    Refuse(cls.name + "." + method + "(" + DescribeNativeArgs(args) + ")");
    // An empty variant holds its first alternative, std::monostate, which stands for null.
    return {};
}

NativeValue NullNativeCalls::Call(const NativeObject& object, const std::string& method,
                                  const NativeArgs& args) {
    Refuse(object.className + "." + method + "(" + DescribeNativeArgs(args) + ")");
    return {};
}

NativeValue NullNativeCalls::GetStatic(const NativeClass& cls, const std::string& field) {
    Refuse(cls.name + "." + field);
    return {};
}

NativeValue NullNativeCalls::Get(const NativeObject& object, const std::string& field) {
    Refuse(object.className + "." + field);
    return {};
}

NativeObject NullNativeCalls::CreateProxy(std::shared_ptr<NativeProxy> proxy) {
    // A null proxy is named "null" rather than dereferenced; no reference to the proxy is kept.
    Refuse("proxy of " + (proxy ? proxy->InterfaceName() : std::string("null")));
    return {};
}

}  // namespace Stage
