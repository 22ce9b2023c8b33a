// A stand-in for the game's side of the record, for tests that need a real process: hands rows
// to the program's own record writer at the pace a test asks for, and says on standard output
// how many are committed, one line per commit. What the writer has to say goes to standard error,
// as in the game.
//
// Usage: record_probe FILE ROWS [PACE-MS [RETRY-MS]]
//   Row n carries flight_ms n, so a test can tell exactly which rows reached the file. The probe
//   ends when every row is committed or the writer has given up, and at most 20 s after its
//   last row.

#include <QCoreApplication>
#include <QDateTime>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "problem_report.h"
#include "record_writer.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: record_probe FILE ROWS [PACE-MS [RETRY-MS]]\n";
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const long rows = std::stol(argv[2]);
    const long paceMs = argc > 3 ? std::stol(argv[3]) : 0;
    const long retryMs = argc > 4 ? std::stol(argv[4]) : 5000;

    using namespace kutyapik;
    ProblemReport problems(std::cerr);
    std::atomic<std::int64_t> committed = 0;
    RecordWriter writer(file, problems,
                        {.utcNow = [] { return QDateTime::currentMSecsSinceEpoch(); },
                         .committed =
                             [&committed](std::int64_t n) {
                                 committed = n;
                                 std::printf("committed %lld\n", static_cast<long long>(n));
                                 std::fflush(stdout);
                             },
                         .retryAfter = std::chrono::milliseconds(retryMs),
                         .mostWaiting = 1'000'000});
    for (long n = 0; n < rows; ++n) {
        CharacterRow row;
        row.number = static_cast<int>(n % 21);
        row.answer = row.number;
        row.flightMs = n;
        writer.add(row);
        if (paceMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(paceMs));
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (committed < rows && !writer.givenUp() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}
