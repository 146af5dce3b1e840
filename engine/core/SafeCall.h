#pragma once
// Every callback boundary (lifecycle, routine step, delayed call, tween completion, click, SDK
// callback) goes through SafeCall: an exception ends only that callback and is logged.
#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

template <class F>
bool SafeCall(std::string_view where, F&& fn) noexcept {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const std::exception& e) {
        try {
            Log::Error("{0}: {1}", where, e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            Log::Error("{0}: unknown exception", where);
        } catch (...) {
        }
    }
    return false;
}

}  // namespace engine
