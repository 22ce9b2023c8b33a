// A stand-in for the game's side of the record, for tests that need a real process: hands rows
// to the program's own record writer at the pace a test asks for, and says on standard output
// how many are committed, one line per commit. What the writer has to say goes to standard error,
// as in the game.
//
// Usage: record_probe FILE ROWS [PACE-MS [RETRY-MS]]
//   Row n carries flight_ms n, so a test can tell exactly which rows reached the file. The probe
//   ends when every row is committed or the writer has given up, and at most 20 s after its
//   last row.
// Usage: record_probe --open FILE
//   Opens the record to write, bringing an older layout up to date, and ends: "open" on
//   standard output, or the problem on standard error and exit code 1.
// Usage: record_probe --report FILE PROFILE
//   Prints the report of all time for PROFILE (0: every child), one line per number shown.
// Usage: record_probe --csv FILE PROFILE OUTPUT
//   Writes every row of all time of PROFILE (0: every child) to OUTPUT as CSV, and says on
//   standard output how many rows and how long it took; a problem on standard error, exit code 1.

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "problem_report.h"
#include "progress_report.h"
#include "record_csv.h"
#include "record_store.h"
#include "record_writer.h"

namespace {

using namespace kutyapik;

int openToWrite(const QString& file) {
    RecordStore store(file);
    if (const auto problem = store.open(RecordStore::Access::ReadWrite)) {
        std::cerr << problem->text << "\n";
        return 1;
    }
    std::cout << "open" << std::endl;
    return 0;
}

int printReport(const QString& file, std::int64_t profile) {
    const ProgressReport report = readProgressReport(
        file, ReportSpan::Everything, localDayOf(QDateTime::currentMSecsSinceEpoch()), profile);
    if (!report.problem.isEmpty()) {
        std::cerr << report.problem.toStdString() << "\n";
        return 1;
    }
    for (const DayTally& day : report.days) {
        std::cout << "day " << day.day << " " << day.saved << " " << day.lost << "\n";
    }
    for (const auto* sums : {&report.mostMissed, &report.neverMissed}) {
        for (const SumTally& sum : *sums) {
            std::cout << (sums == &report.mostMissed ? "missed " : "never ")
                      << static_cast<int>(sum.mode) << " " << sum.number << " " << sum.operand
                      << " " << sum.answer << " " << sum.played << " " << sum.missed << " "
                      << sum.mostOftenPutOn.value_or(-1) << "\n";
        }
    }
    for (const OperandTally& operand : report.operands) {
        std::cout << "operand " << static_cast<int>(operand.mode) << " " << operand.operand << " "
                  << operand.played << " " << operand.saved << "\n";
    }
    return 0;
}

int exportCsv(const QString& file, std::int64_t profile, const QString& output) {
    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::cerr << out.errorString().toStdString() << "\n";
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const CsvExport done =
        writeRecordCsv(file, ReportSpan::Everything,
                       localDayOf(QDateTime::currentMSecsSinceEpoch()), profile, out);
    out.close();
    if (!done.problem.isEmpty()) {
        std::cerr << done.problem.toStdString() << "\n";
        return 1;
    }
    std::cout << "rows " << done.rows << " in " << timer.elapsed() << " ms" << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--open") {
        return openToWrite(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 4 && std::string(argv[1]) == "--report") {
        return printReport(QString::fromLocal8Bit(argv[2]), std::stoll(argv[3]));
    }
    if (argc == 5 && std::string(argv[1]) == "--csv") {
        return exportCsv(QString::fromLocal8Bit(argv[2]), std::stoll(argv[3]),
                         QString::fromLocal8Bit(argv[4]));
    }
    if (argc < 3) {
        std::cerr << "usage: record_probe FILE ROWS [PACE-MS [RETRY-MS]]\n";
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const long rows = std::stol(argv[2]);
    const long paceMs = argc > 3 ? std::stol(argv[3]) : 0;
    const long retryMs = argc > 4 ? std::stol(argv[4]) : 5000;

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
