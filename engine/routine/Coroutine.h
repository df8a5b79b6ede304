#pragma once
// Coroutine: the standard coroutine names the routines use, from <coroutine> where the standard
// library has it and from its experimental header where it does not yet (libc++ 13, the browser
// build's). Everything else spells them Stage::CoroutineHandle and Stage::SuspendAlways.

#if __has_include(<coroutine>)
#include <coroutine>
namespace Stage {
template <class Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
}  // namespace Stage
#else
#include <experimental/coroutine>
// Clang 14 warns at every co_await that it will drop the experimental names; this library has
// no others. (It stays off for the rest of each file that includes this header.)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace Stage {
template <class Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
}  // namespace Stage
#endif
