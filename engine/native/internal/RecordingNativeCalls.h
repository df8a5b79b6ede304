#pragma once
// RecordingNativeCalls: a native-call implementation for tests. It records every call (class,
// member, arguments, target object) and answers with scripted results; proxies handed to it can be
// called back the way the Java side would. Safe to use from several threads.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/native/NativeCalls.h"

namespace Stage {

struct NativeCallRecord {
    enum class Kind { FindClass, NewObject, CallStatic, Call, GetStatic, Get, CreateProxy };
    Kind kind = Kind::Call;
    /// The class (static members, new objects) or the target object's class; for proxies the
    /// interface.
    std::string className;
    /// Method or field; empty for FindClass, NewObject and CreateProxy.
    std::string member;
    NativeArgs args;
    /// Call and Get: the target object's id (0 for null).
    std::uint64_t target = 0;
};

class RecordingNativeCalls : public NativeCalls {
public:
    /// Computes the result of a call from its record; runs under no lock.
    using Responder = std::function<NativeValue(const NativeCallRecord&)>;

    /// The result of every later static or instance call of `member`, or read of field `member`,
    /// on `className`. Without one a call returns null.
    void SetResult(const std::string& className, const std::string& member, NativeValue result);
    void SetResponder(const std::string& className, const std::string& member, Responder responder);
    /// A fresh object handle, for scripted results.
    NativeObject MakeObject(const std::string& className);

    /// Every call so far, in order.
    std::vector<NativeCallRecord> Calls() const;
    /// The calls of one method or field.
    std::vector<NativeCallRecord> CallsOf(const std::string& member) const;
    void ClearCalls();

    /// The proxies handed over so far, in order.
    std::vector<std::shared_ptr<NativeProxy>> Proxies() const;
    /// Calls the newest proxy of `interfaceName` as the Java side would, on the calling thread;
    /// null (and nothing called) when there is none.
    NativeValue InvokeProxy(const std::string& interfaceName, const std::string& method,
                            const NativeArgs& args);

    NativeClass FindClass(const std::string& className) override;
    NativeObject NewObject(const std::string& className, const NativeArgs& args) override;
    NativeValue CallStatic(const NativeClass& cls, const std::string& method,
                           const NativeArgs& args) override;
    NativeValue Call(const NativeObject& object, const std::string& method, const NativeArgs& args) override;
    NativeValue GetStatic(const NativeClass& cls, const std::string& field) override;
    NativeValue Get(const NativeObject& object, const std::string& field) override;
    NativeObject CreateProxy(std::shared_ptr<NativeProxy> proxy) override;

private:
    NativeValue Answer(NativeCallRecord record);
    std::uint64_t NextId();

    mutable std::mutex _lock;
    std::vector<NativeCallRecord> _calls;
    std::map<std::pair<std::string, std::string>, Responder> _responders;
    std::map<std::string, std::uint64_t> _classes;
    std::vector<std::shared_ptr<NativeProxy>> _proxies;
    std::uint64_t _nextId = 1;
};

}  // namespace Stage
