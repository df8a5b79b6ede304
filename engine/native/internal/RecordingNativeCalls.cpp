/*
 * Logs native calls in memory and plays back scripted answers. Method calls and field reads on
 * valid handles go through Answer, which records first and then runs the matching responder, while
 * FindClass, NewObject and CreateProxy hand out ids from one shared counter. One mutex guards all
 * the state, but responders and proxies run outside it so that they may call back into this
 * object.
 */
#include "engine/native/internal/RecordingNativeCalls.h"

#include "engine/core/Console.h"

namespace Stage {

void RecordingNativeCalls::SetResult(const std::string& className, const std::string& member,
                                     NativeValue result) {
    // A fixed result is a responder returning a copy each time, so it shares the map with
    // SetResponder and the later of the two wins.
    SetResponder(className, member, [result = std::move(result)](const NativeCallRecord&) { return result; });
}

void RecordingNativeCalls::SetResponder(const std::string& className, const std::string& member,
                                        Responder responder) {
    std::lock_guard guard(_lock);
    // The key ignores arguments and kind: a static method, an instance method and a field of the
    // same name share one responder.
    _responders[{className, member}] = std::move(responder);
}

// The caller must hold _lock; the mutex is not recursive, so locking here would deadlock. Counting
// from 1 keeps 0 for null.
std::uint64_t RecordingNativeCalls::NextId() {
    return _nextId++;
}

NativeObject RecordingNativeCalls::MakeObject(const std::string& className) {
    std::lock_guard guard(_lock);
    return NativeObject{NextId(), className};
}

std::vector<NativeCallRecord> RecordingNativeCalls::Calls() const {
    std::lock_guard guard(_lock);
    // A copy, so the caller can walk it while other threads go on recording.
    return _calls;
}

std::vector<NativeCallRecord> RecordingNativeCalls::CallsOf(const std::string& member) const {
    std::lock_guard guard(_lock);
    std::vector<NativeCallRecord> out;
    for (const NativeCallRecord& record : _calls)
        if (record.member == member) out.push_back(record);
    return out;
}

void RecordingNativeCalls::ClearCalls() {
    std::lock_guard guard(_lock);
    // Responders, class ids and proxies stay, and the id counter runs on.
    _calls.clear();
}

std::vector<std::shared_ptr<NativeProxy>> RecordingNativeCalls::Proxies() const {
    std::lock_guard guard(_lock);
    return _proxies;
}

NativeValue RecordingNativeCalls::InvokeProxy(const std::string& interfaceName, const std::string& method,
                                              const NativeArgs& args) {
    std::shared_ptr<NativeProxy> target;
    {
        std::lock_guard guard(_lock);
        // Searches from the back, so the newest proxy of the interface wins.
        for (auto it = _proxies.rbegin(); it != _proxies.rend() && !target; ++it)
            if ((*it)->InterfaceName() == interfaceName) target = *it;
    }
    if (!target) return {};
    // Called after the lock is released, since OnCall may make native calls itself; the shared
    // pointer keeps the proxy alive meanwhile.
    return target->OnCall(method, args);
}

NativeValue RecordingNativeCalls::Answer(NativeCallRecord record) {
    Responder responder;
    {
        std::lock_guard guard(_lock);
        // Recorded before the responder runs, so calls the responder makes appear after this one.
        _calls.push_back(record);
        const auto it = _responders.find({record.className, record.member});
        // Copied out, so another thread replacing the responder cannot destroy it while it runs.
        if (it != _responders.end()) responder = it->second;
    }
    return responder ? responder(record) : NativeValue{};
}

NativeClass RecordingNativeCalls::FindClass(const std::string& className) {
    std::lock_guard guard(_lock);
    _calls.push_back({NativeCallRecord::Kind::FindClass, className, {}, {}, 0});
    // A name keeps its id: if the first lookup gives 1 and a new object then takes 2, looking the
    // class up again still gives 1.
    auto [it, added] = _classes.try_emplace(className, 0);
    if (added) it->second = NextId();
    return NativeClass{it->second, className};
}

NativeObject RecordingNativeCalls::NewObject(const std::string& className, const NativeArgs& args) {
    std::lock_guard guard(_lock);
    _calls.push_back({NativeCallRecord::Kind::NewObject, className, {}, args, 0});
    return NativeObject{NextId(), className};
}

NativeValue RecordingNativeCalls::CallStatic(const NativeClass& cls, const std::string& method,
                                             const NativeArgs& args) {
    // Only logged: unlike a null object in Call, the call still reaches Answer and may get a
    // scripted result.
    if (cls.IsNull()) Console::Error("Native call " + method + " on a null class");
    return Answer({NativeCallRecord::Kind::CallStatic, cls.name, method, args, 0});
}

NativeValue RecordingNativeCalls::Call(const NativeObject& object, const std::string& method,
                                       const NativeArgs& args) {
    // Java would throw a null-pointer exception: record the attempt, answer nothing.
    if (object.IsNull()) {
        Console::Error("Native call " + method + " on a null object");
        std::lock_guard guard(_lock);
        _calls.push_back({NativeCallRecord::Kind::Call, object.className, method, args, 0});
        // Returns without Answer, so no responder runs for a null object.
        return {};
    }
    return Answer({NativeCallRecord::Kind::Call, object.className, method, args, object.id});
}

NativeValue RecordingNativeCalls::GetStatic(const NativeClass& cls, const std::string& field) {
    return Answer({NativeCallRecord::Kind::GetStatic, cls.name, field, {}, 0});
}

NativeValue RecordingNativeCalls::Get(const NativeObject& object, const std::string& field) {
    if (object.IsNull()) {
        Console::Error("Native field " + field + " read on a null object");
        std::lock_guard guard(_lock);
        _calls.push_back({NativeCallRecord::Kind::Get, object.className, field, {}, 0});
        return {};
    }
    return Answer({NativeCallRecord::Kind::Get, object.className, field, {}, object.id});
}

NativeObject RecordingNativeCalls::CreateProxy(std::shared_ptr<NativeProxy> proxy) {
    // A null proxy gives a null handle and leaves no record.
    if (!proxy) return {};
    std::lock_guard guard(_lock);
    _calls.push_back({NativeCallRecord::Kind::CreateProxy, proxy->InterfaceName(), {}, {}, 0});
    _proxies.push_back(proxy);
    return NativeObject{NextId(), proxy->InterfaceName()};
}

}  // namespace Stage
