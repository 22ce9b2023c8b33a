#pragma once

// The one way this program runs work off the caller's thread. A worker owns one thread that runs
// the jobs handed to it one at a time, in the order they came. Every thread the program starts is
// a worker's, so that every one of them ends the same way:
//
// - requestStop() asks the running job to give up (it sees its stop token) and drops the jobs
//   still queued; the thread then ends as the running job returns.
// - joinWithin() waits a bounded time for the thread to end, and past it gives up and says so:
//   the thread is left to end on its own. It owns its share of the worker's state, so it touches
//   nothing that goes away; a job that may be given up must likewise own (shared_ptr) whatever it
//   uses, never point into an object that may be gone.
// - A thread that cannot be started (std::thread throws std::system_error: no memory, a process
//   out of threads) is no exception for the caller: the worker says why in startFailure(), takes
//   no jobs, and its owner goes on without the work, as the owner documents.
//
// No Qt: the layers below the view use it too.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace kutyapik {

class Worker {
public:
    using Job = std::function<void(std::stop_token)>;
    // Starts the thread that runs `body`. The program's own starts a std::thread; tests hand in one
    // that throws std::system_error, to see a start fail.
    using ThreadStart = std::function<std::thread(std::function<void()> body)>;

    // Starts the thread, named `name` (15 characters at most show in the system's tools), now.
    explicit Worker(std::string name, ThreadStart start = {});
    // Requests a stop, then waits for the thread without bound, unless it was joined or given up
    // already (a thread given up is left alone): a worker whose end must be bounded is ended with
    // joinWithin() first.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Why the thread could not be started; nothing when it started.
    const std::optional<std::string>& startFailure() const { return startFailure_; }
    bool started() const { return !startFailure_; }

    // Queues `job` behind those already queued. False when it will never run: the thread did not
    // start, a stop was requested, or the worker was closed.
    bool post(Job job);

    // The running job's stop token fires; queued jobs are dropped (destroyed here, on the
    // caller's thread) and later ones refused.
    void requestStop();

    enum class Join { Ended, GaveUp };
    // Takes no more jobs, lets those queued run, and waits up to `longest` for the thread to end.
    // Ended: the thread is joined (or never started). GaveUp: it still runs and is left to end on
    // its own; the worker is done with it either way.
    Join joinWithin(std::chrono::milliseconds longest);

    // Runs `job` on a thread of its own that nobody waits for: it ends when the job returns, or
    // with the process. The reason when no thread could be started, and `job` then never runs.
    static std::optional<std::string> runAlone(std::string name, Job job, ThreadStart start = {});

private:
    struct State;
    static void serve(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
    std::optional<std::string> startFailure_;
    std::thread thread_;
};

}  // namespace kutyapik
