/*
 * Exercises a worker thread that takes jobs through post() and is ended by requestStop() and
 * joinWithin(). The tests steer timing with gates and promises rather than sleeps, so each step
 * waits for a known state of the job before the next is taken. Results in plain variables are read
 * only after a join has reported Ended; where the thread may outlive the worker, shared pointers
 * keep the job's data alive. Thread start failures are produced by a start function passed in.
 */
#include "worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "failing_thread_start.h"

namespace kutyapik {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Far beyond anything a loaded machine needs: reaching it means the worker failed.
constexpr auto kGenerous = 10s;

// A gate a job waits at until the test opens it, or until the job's stop is requested.
struct Gate {
    std::mutex mutex;
    // The _any variant is needed because only it has waits that take a stop_token.
    std::condition_variable_any changed;
    bool open = false;

    void openNow() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        // Notified after the lock is released, so a woken job need not block on the mutex again.
        changed.notify_all();
    }
    // True when the gate opened, false when the stop came first (or nothing within kGenerous).
    bool waitFor(std::stop_token token) {
        std::unique_lock lock(mutex);
        // Returns the predicate's value, so a gate already open gives true even when a stop is
        // requested too.
        return changed.wait_for(lock, token, kGenerous, [this] { return open; });
    }
};

TEST(Worker, runsJobsOneAtATimeInTheOrderTheyCame) {
    std::vector<int> done;  // touched by the jobs alone until the join: one at a time, no lock
    Worker worker("test-order");
    ASSERT_TRUE(worker.started());
    for (int job = 0; job < 100; ++job) {
        ASSERT_TRUE(worker.post([&done, job](std::stop_token) { done.push_back(job); }));
    }
    // The join both drains the queue and makes the jobs' writes visible here, so done can be read
    // without a lock.
    ASSERT_EQ(worker.joinWithin(kGenerous), Worker::Join::Ended);
    std::vector<int> expected(100);
    for (int job = 0; job < 100; ++job) {
        expected[static_cast<std::size_t>(job)] = job;
    }
    EXPECT_EQ(done, expected);
    EXPECT_FALSE(worker.post([](std::stop_token) {})) << "a joined worker takes no more jobs";
}

TEST(Worker, aStopRequestedDuringAJobReachesItAndDropsTheJobsQueuedBehind) {
    Worker worker("test-stop");
    auto gate = std::make_shared<Gate>();
    std::promise<void> started;
    std::promise<bool> gateOpened;
    // Captured by reference and read only after the join below, when no job can still write it.
    bool laterJobRan = false;
    worker.post([gate, &started, &gateOpened](std::stop_token token) {
        started.set_value();
        gateOpened.set_value(gate->waitFor(token));
    });
    worker.post([&laterJobRan](std::stop_token) { laterJobRan = true; });
    // The first job must be running before the stop; otherwise it could be dropped as a queued one
    // and never fulfil gateOpened.
    ASSERT_EQ(started.get_future().wait_for(kGenerous), std::future_status::ready);

    const Clock::time_point asked = Clock::now();
    worker.requestStop();
    std::future<bool> opened = gateOpened.get_future();
    ASSERT_EQ(opened.wait_for(kGenerous), std::future_status::ready);
    EXPECT_FALSE(opened.get()) << "the job must end on the stop, not on the gate";
    // Together with the false result this shows the stop ended the wait, since waitFor() also
    // gives false after running its full kGenerous.
    EXPECT_LT(Clock::now() - asked, kGenerous);
    ASSERT_EQ(worker.joinWithin(kGenerous), Worker::Join::Ended);
    EXPECT_FALSE(laterJobRan);
    EXPECT_FALSE(worker.post([](std::stop_token) {})) << "a stopped worker takes no more jobs";
}

TEST(Worker, aStuckJobIsGivenUpAtTheDeadlineAndEndsLaterOnItsOwn) {
    // Shared ownership, because the job still uses the gate after joinWithin() gives up and the
    // worker is destroyed.
    auto gate = std::make_shared<Gate>();
    // What the job uses is its own: it outlives the worker and the test's wait.
    auto finished = std::make_shared<std::promise<void>>();
    std::future<void> finishedLater = finished->get_future();
    auto started = std::make_shared<std::promise<void>>();
    constexpr auto deadline = 200ms;
    Clock::duration waited{};
    {
        Worker worker("test-stuck");
        worker.post([gate, started, finished](std::stop_token) {
            started->set_value();
            // Deaf to the stop, as a thread stuck in a device is.
            std::unique_lock lock(gate->mutex);
            // Waits without the token, so requestStop() cannot end it; only openNow() does.
            gate->changed.wait(lock, [&gate] { return gate->open; });
            finished->set_value();
        });
        ASSERT_EQ(started->get_future().wait_for(kGenerous), std::future_status::ready);
        worker.requestStop();
        const Clock::time_point before = Clock::now();
        // GaveUp means the 200 ms passed with the thread still running, not that the thread was
        // ended.
        EXPECT_EQ(worker.joinWithin(deadline), Worker::Join::GaveUp);
        waited = Clock::now() - before;
    }  // the worker goes while its thread is still stuck
    EXPECT_GE(waited, deadline);
    EXPECT_LT(waited, deadline + 5s);
    // Still unfinished after the worker's destructor, so that did not wait for the job: the gate
    // opens only below, and a waiting destructor would hang the test.
    EXPECT_EQ(finishedLater.wait_for(0ms), std::future_status::timeout);

    gate->openNow();
    EXPECT_EQ(finishedLater.wait_for(kGenerous), std::future_status::ready);
}

TEST(Worker, aJoinLetsTheQueuedJobsRunFirst) {
    Worker worker("test-drain");
    auto gate = std::make_shared<Gate>();
    int ran = 0;
    // Holds the thread so the three counting jobs are still queued behind it until the gate opens.
    worker.post([gate](std::stop_token token) { gate->waitFor(token); });
    for (int job = 0; job < 3; ++job) {
        worker.post([&ran](std::stop_token) { ++ran; });
    }
    gate->openNow();
    // No stop is requested here, which is what lets the queued jobs run; with requestStop() they
    // would be dropped.
    ASSERT_EQ(worker.joinWithin(kGenerous), Worker::Join::Ended);
    EXPECT_EQ(ran, 3);
}

TEST(Worker, aThreadThatCannotStartIsSaidAndTakesNoJobs) {
    Worker worker("test-nothread", testing::failingThreadStart());
    EXPECT_FALSE(worker.started());
    ASSERT_TRUE(worker.startFailure().has_value());
    EXPECT_NE(worker.startFailure()->find(testing::kNoThreadForTheTest), std::string::npos)
        << *worker.startFailure();
    bool ran = false;
    EXPECT_FALSE(worker.post([&ran](std::stop_token) { ran = true; }));
    // With no thread to wait for, even a zero limit gives Ended rather than GaveUp.
    EXPECT_EQ(worker.joinWithin(0ms), Worker::Join::Ended);
    EXPECT_FALSE(ran);
}

TEST(Worker, runAloneRunsTheJobWithNobodyWaitingOrSaysWhyNot) {
    // Shared with the job because runAlone() returns no handle to join, so the thread may still be
    // inside set_value() when the test returns.
    auto ran = std::make_shared<std::promise<void>>();
    std::future<void> ranLater = ran->get_future();
    EXPECT_EQ(Worker::runAlone("test-alone", [ran](std::stop_token) { ran->set_value(); }),
              std::nullopt);
    EXPECT_EQ(ranLater.wait_for(kGenerous), std::future_status::ready);

    // A plain local is enough here: no thread starts, so the job never runs.
    bool ranWithoutThread = false;
    const std::optional<std::string> whyNot = Worker::runAlone(
        "test-alone", [&ranWithoutThread](std::stop_token) { ranWithoutThread = true; },
        testing::failingThreadStart());
    ASSERT_TRUE(whyNot.has_value());
    EXPECT_NE(whyNot->find(testing::kNoThreadForTheTest), std::string::npos) << *whyNot;
    EXPECT_FALSE(ranWithoutThread);
}

}  // namespace
}  // namespace kutyapik
