// What the practice mode costs the game: choosing the next fact (PracticeSession::next(), with
// the end of each fact between) on a book built from a year of play, and, off the game's thread,
// building a child's book from the answers a history reads. The year is made in memory as
// tools/make-record-fixture makes its record: 1370 characters a day for 365 days, each drawn from
// a hash of its position (a third subtraction, mostly saved, harder sums missed more often).
// Run by hand from a Release build:
//
//     cmake --build build-bench --target kutyapik_practice_bench
//     build-bench/tests/bench/kutyapik_practice_bench
//
// With KUTYAPIK_YEAR_RECORD=FILE it also times the history's read of that record on disk.

#include <benchmark/benchmark.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fact_book.h"
#include "practice_history.h"
#include "practice_session.h"
#include "record_history.h"

namespace kutyapik {
namespace {

constexpr std::int64_t kDays = 365;
constexpr std::int64_t kPerDay = 1370;
constexpr std::int64_t kLastDay = 20'000;
constexpr std::int64_t kDayMs = 86'400'000;

struct Played {
    CharacterRow row;
    std::int64_t day = 0;
    std::int64_t endedAtMs = 0;
};

// The fixture's row `i`, as its SQL draws it.
Played playedRow(std::int64_t i) {
    const std::int64_t h = (i * 2654435761LL + 12345) % 4294967291LL;
    const std::int64_t day = kLastDay - kDays + 1 + i / kPerDay;
    const bool subtracting = h % 3 == 0;
    const auto addend = static_cast<int>((h / 7) % 10);
    const auto piece = static_cast<int>((h / 70) % 10);
    const auto subtrahend = static_cast<int>((h / 7) % 11);
    CharacterRow row;
    row.mode = subtracting ? PlayMode::Subtraction : PlayMode::Addition;
    row.operand = subtracting ? subtrahend : addend;
    row.number = subtracting ? subtrahend + static_cast<int>((h / 77) % (21 - subtrahend)) : piece;
    row.answer = subtracting ? row.number - row.operand : row.number + row.operand;
    const std::int64_t roll = (h / 1001) % 100;
    row.outcome = roll < 3                      ? Outcome::Replaced
                  : roll < 10                   ? Outcome::NeverSteered
                  : roll < 18 + 2 * row.operand ? Outcome::Missed
                                                : Outcome::Saved;
    if (row.outcome == Outcome::Missed) {
        row.ghostPassed = std::clamp(row.answer + (h % 2 == 0 ? 1 : -1), 0, 20);
    } else if (row.outcome == Outcome::NeverSteered) {
        row.ghostPassed = static_cast<int>(h % 10);
    }
    row.steered = row.outcome == Outcome::Saved || row.outcome == Outcome::Missed;
    row.seen = (h / 100003) % 100 != 0;
    row.flightMs = 12'000 + h % 9'000;
    return {row, day, (day * 86'400 + 15 * 3'600 + (i % kPerDay) * 20) * 1'000};
}

std::vector<Played> yearOfPlay() {
    std::vector<Played> rows;
    rows.reserve(static_cast<std::size_t>(kDays * kPerDay));
    for (std::int64_t i = 0; i < kDays * kPerDay; ++i) {
        rows.push_back(playedRow(i));
    }
    return rows;
}

std::vector<AnsweredSum> answersOf(const std::vector<Played>& rows, std::size_t first) {
    std::vector<AnsweredSum> answers;
    for (std::size_t at = first; at < rows.size(); ++at) {
        if (auto answer = answeredSumOf(rows[at].row, rows[at].day, rows[at].endedAtMs)) {
            answers.push_back(*answer);
        }
    }
    return answers;
}

// How the child ends a fact the session gives: a hash of the drop, misses more often on larger
// operands, now and then a character never steered.
Outcome childEnds(const Fact& fact, std::uint64_t drop) {
    const std::uint64_t h = (drop * 2654435761ULL + 12345) % 4294967291ULL;
    const auto roll = static_cast<int>((h / 1001) % 100);
    if (roll < 7) {
        return Outcome::NeverSteered;
    }
    return roll < 18 + 2 * fact.operand ? Outcome::Missed : Outcome::Saved;
}

// Whole sessions of 30 answered facts on the book the year leaves (argument 0), or on no
// record at all, its placement first (argument 1). The counters: the mean of one next() with
// its ended(), and the slowest next() of the run.
void practiceSession(benchmark::State& state) {
    const std::vector<Played> year = yearOfPlay();
    const FactBook book = state.range(0) == 0 ? factBookOf(answersOf(year, 0)) : FactBook{};
    std::uint64_t seed = 0;
    std::uint64_t drops = 0;
    std::chrono::steady_clock::duration slowest{};
    for (auto _ : state) {
        PracticeSession session(book, kLastDay + 1, kLastDay * kDayMs, ++seed);
        std::int64_t now = kLastDay * kDayMs;
        while (!session.over()) {
            const auto before = std::chrono::steady_clock::now();
            const Fact fact = session.next();
            slowest = std::max(slowest, std::chrono::steady_clock::now() - before);
            now += 15'000;
            session.ended(childEnds(fact, drops++), now);
        }
        benchmark::DoNotOptimize(session.answeredCount());
    }
    state.counters["next_and_ended"] = benchmark::Counter(
        static_cast<double>(drops), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["slowest_next_us"] = std::chrono::duration<double, std::micro>(slowest).count();
    state.counters["drops_per_session"] =
        static_cast<double>(drops) / static_cast<double>(state.iterations());
}
BENCHMARK(practiceSession)->ArgName("no_record")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The book from the latest kHistoryRowsRead answers of the year.
void factBookOfHistory(benchmark::State& state) {
    const std::vector<Played> year = yearOfPlay();
    std::vector<AnsweredSum> answers = answersOf(year, 0);
    answers.erase(answers.begin(), answers.end() - static_cast<std::ptrdiff_t>(kHistoryRowsRead));
    for (auto _ : state) {
        const FactBook book = factBookOf(answers);
        benchmark::DoNotOptimize(book.answersIn(FactFamily::AddSmall));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(answers.size()));
}
BENCHMARK(factBookOfHistory)->Unit(benchmark::kMicrosecond);

// The history's snapshot of the latest kHistoryRowsRead rows as its reading thread makes it,
// answers and book, rows in memory (the record's read is the report's benchmark's business).
void snapshotOfLatestRows(benchmark::State& state) {
    const std::vector<Played> year = yearOfPlay();
    const std::size_t first = year.size() - kHistoryRowsRead;
    for (auto _ : state) {
        HistoryBuilder history;
        history.leaveEarlierOut();
        for (std::size_t at = first; at < year.size(); ++at) {
            history.add(year[at].row, year[at].day, year[at].endedAtMs);
        }
        const HistorySnapshot snapshot = history.finish();
        benchmark::DoNotOptimize(snapshot.answers.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHistoryRowsRead));
}
BENCHMARK(snapshotOfLatestRows)->Unit(benchmark::kMicrosecond);

// The same read from a record on disk, as the history's thread does it when a session is asked
// for: the file KUTYAPIK_YEAR_RECORD names (tools/make-record-fixture FILE makes a year of it).
void historyReadFromTheRecord(benchmark::State& state) {
    const char* file = std::getenv("KUTYAPIK_YEAR_RECORD");
    if (file == nullptr) {
        state.SkipWithError("KUTYAPIK_YEAR_RECORD names no record");
        return;
    }
    const QString path = QString::fromLocal8Bit(file);
    std::size_t answers = 0;
    for (auto _ : state) {
        const HistorySnapshot snapshot = readPracticeHistory(path, kHistoryRowsRead, 200, 1);
        if (!snapshot.problem.empty()) {
            state.SkipWithError(snapshot.problem.c_str());
            return;
        }
        answers = snapshot.answers.size();
        benchmark::DoNotOptimize(snapshot.facts.answersIn(FactFamily::AddSmall));
    }
    state.counters["answers"] = static_cast<double>(answers);
}
BENCHMARK(historyReadFromTheRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kutyapik

BENCHMARK_MAIN();
