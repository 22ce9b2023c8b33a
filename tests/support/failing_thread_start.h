#pragma once

// A thread start that fails as std::thread does in a process out of threads, for the tests of
// what each owner of a worker does without its thread.

#include <functional>
#include <system_error>
#include <thread>

#include "worker.h"

namespace kutyapik::testing {

inline constexpr const char* kNoThreadForTheTest = "no thread for the test";

inline Worker::ThreadStart failingThreadStart() {
    return [](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                kNoThreadForTheTest);
    };
}

}  // namespace kutyapik::testing
