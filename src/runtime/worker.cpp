#include "worker.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <utility>

#ifdef __linux__
#include <pthread.h>
#endif

namespace kutyapik {

// What the thread and the worker share. The thread holds its own share, so a thread given up
// outlives the worker without touching anything gone.
struct Worker::State {
    explicit State(std::string threadName) : name(std::move(threadName)) {}

    const std::string name;
    std::stop_source stop;
    std::mutex mutex;
    std::condition_variable changed;  // a job came, a stop, a close, the end
    std::deque<Job> jobs;
    bool closed = false;  // no more jobs come: the thread ends when the queue runs empty
    bool ended = false;
    bool givenUp = false;  // the worker let the thread go: it ends on its own
};

Worker::Worker(std::string name, ThreadStart start)
    : state_(std::make_shared<State>(std::move(name))) {
    std::function<void()> body = [state = state_] { serve(state); };
    try {
        thread_ = start ? start(std::move(body)) : std::thread(std::move(body));
    } catch (const std::system_error& error) {
        startFailure_ = error.what();
        const std::lock_guard lock(state_->mutex);
        state_->closed = true;
        state_->ended = true;
    }
}

Worker::~Worker() {
    if (thread_.joinable()) {
        requestStop();
        thread_.join();
    }
}

bool Worker::post(Job job) {
    {
        const std::lock_guard lock(state_->mutex);
        if (state_->closed || state_->stop.stop_requested()) {
            return false;
        }
        state_->jobs.push_back(std::move(job));
    }
    state_->changed.notify_all();
    return true;
}

void Worker::requestStop() {
    // Stop callbacks run here, before the queue is dropped: a job waiting on a condition of its
    // own hears of the stop through them.
    state_->stop.request_stop();
    std::deque<Job> dropped;
    {
        const std::lock_guard lock(state_->mutex);
        dropped.swap(state_->jobs);
        state_->closed = true;
    }
    state_->changed.notify_all();
}

Worker::Join Worker::joinWithin(std::chrono::milliseconds longest) {
    bool ended = false;
    {
        std::unique_lock lock(state_->mutex);
        state_->closed = true;
        state_->changed.notify_all();
        ended = state_->changed.wait_for(lock, longest, [this] { return state_->ended; });
    }
    if (!thread_.joinable()) {
        // Asked again: the same answer.
        return state_->givenUp ? Join::GaveUp : Join::Ended;
    }
    if (ended) {
        thread_.join();  // past its last use of the state: returns at once
        return Join::Ended;
    }
    // The one place a thread is let go. It holds its share of the state, and its job owns what
    // it uses.
    thread_.detach();
    state_->givenUp = true;
    return Join::GaveUp;
}

std::optional<std::string> Worker::runAlone(std::string name, Job job, ThreadStart start) {
    Worker worker(std::move(name), std::move(start));
    if (!worker.started()) {
        return worker.startFailure();
    }
    worker.post(std::move(job));
    worker.joinWithin(std::chrono::milliseconds(0));
    return std::nullopt;
}

void Worker::serve(const std::shared_ptr<State>& state) {
#ifdef __linux__
    pthread_setname_np(pthread_self(), state->name.substr(0, 15).c_str());
#endif
    const std::stop_token token = state->stop.get_token();
    std::unique_lock lock(state->mutex);
    while (true) {
        state->changed.wait(lock, [&state, &token] {
            return token.stop_requested() || !state->jobs.empty() || state->closed;
        });
        if (token.stop_requested() || state->jobs.empty()) {
            break;
        }
        Job job = std::move(state->jobs.front());
        state->jobs.pop_front();
        lock.unlock();
        job(token);
        job = nullptr;  // what the job owns goes before the worker hears of the end
        lock.lock();
    }
    state->ended = true;
    state->changed.notify_all();
}

}  // namespace kutyapik
