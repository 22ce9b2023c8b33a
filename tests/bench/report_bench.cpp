// How long the parent waits for the report, on a record of a year of daily play (about 500,000
// characters, made by tools/make-record-fixture): reading each span, and reading everything and
// showing it in the window. Beside them, for scale, a plain scan of the same file that counts its
// rows: what any question about every row costs at the least. And the same for one child of five
// who each played a year, on one record (about 2,500,000 characters). Run by hand from a Release
// build:
//
//     tools/make-record-fixture /tmp/year.sqlite
//     PROFILES=5 tools/make-record-fixture /tmp/family.sqlite
//     export KUTYAPIK_RECORD=/tmp/year.sqlite KUTYAPIK_FAMILY_RECORD=/tmp/family.sqlite
//     QT_QPA_PLATFORM=offscreen ./kutyapik_report_bench
//
// tests/bench/report-open does both and prints the figures against their targets: 300 ms to
// open, 1 s for the page to print.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <cstdlib>

#include "offscreen_platform.h"
#include "progress_report.h"
#include "record_store.h"
#include "report_pdf.h"
#include "report_window.h"

namespace kutyapik {
namespace {

QString recordPath() {
    return QString::fromLocal8Bit(qgetenv("KUTYAPIK_RECORD"));
}

// The record of five children; the child whose report is read, one in the middle.
QString familyPath() {
    return QString::fromLocal8Bit(qgetenv("KUTYAPIK_FAMILY_RECORD"));
}
constexpr std::int64_t kOneChild = 3;

std::int64_t today() {
    return localDayOf(QDateTime::currentMSecsSinceEpoch());
}

void scanEveryRow(benchmark::State& state) {
    RecordStore store(recordPath());
    if (const auto problem = store.open(RecordStore::Access::ReadOnly)) {
        state.SkipWithError(problem->text.c_str());
        return;
    }
    for (auto _ : state) {
        QSqlQuery query(store.database());
        query.exec(QStringLiteral("SELECT COUNT(*), SUM(flight_ms) FROM characters"));
        query.next();
        benchmark::DoNotOptimize(query.value(0).toLongLong());
    }
}
BENCHMARK(scanEveryRow)->Unit(benchmark::kMillisecond)->UseRealTime();

void readSpan(benchmark::State& state, const QString& path, std::int64_t profile) {
    if (path.isEmpty()) {
        state.SkipWithError("no record given");
        return;
    }
    const auto span = static_cast<ReportSpan>(state.range(0));
    for (auto _ : state) {
        const ProgressReport report = readProgressReport(path, span, today(), profile);
        if (!report.problem.isEmpty()) {
            state.SkipWithError(report.problem.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(report.days.size());
    }
}

void everySpan(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("span")
        ->Arg(static_cast<int>(ReportSpan::Today))
        ->Arg(static_cast<int>(ReportSpan::SevenDays))
        ->Arg(static_cast<int>(ReportSpan::ThirtyDays))
        ->Arg(static_cast<int>(ReportSpan::Everything))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void readReport(benchmark::State& state) {
    readSpan(state, recordPath(), kEveryProfile);
}
BENCHMARK(readReport)->Apply(everySpan);

// One child's report among five children's years.
void readChildReport(benchmark::State& state) {
    readSpan(state, familyPath(), kOneChild);
}
BENCHMARK(readChildReport)->Apply(everySpan);

// From the parent's key press to the whole year on the screen: a new window, the record read,
// the report shown and painted once.
void openWholeYear(benchmark::State& state) {
    for (auto _ : state) {
        ReportWindow window(recordPath(), today);
        const ProgressReport report =
            readProgressReport(recordPath(), ReportSpan::Everything, today());
        window.present(report, ReportSpan::Everything);
        benchmark::DoNotOptimize(window.grab().size());
    }
}
BENCHMARK(openWholeYear)->Unit(benchmark::kMillisecond)->UseRealTime();

// A year on paper: the record read and the page painted into memory, as the report's save and
// the command line's export make it.
void pdfOfWholeYear(benchmark::State& state) {
    for (auto _ : state) {
        const ProgressReport report =
            readProgressReport(recordPath(), ReportSpan::Everything, today());
        const QByteArray pdf = reportPdf(report, ReportSpan::Everything, today(), QString());
        if (pdf.isEmpty()) {
            state.SkipWithError("no page painted");
            return;
        }
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(pdfOfWholeYear)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same for one child of five.
void openChildYear(benchmark::State& state) {
    if (familyPath().isEmpty()) {
        state.SkipWithError("no record given");
        return;
    }
    for (auto _ : state) {
        ReportWindow window(familyPath(), today);
        const ProgressReport report =
            readProgressReport(familyPath(), ReportSpan::Everything, today(), kOneChild);
        window.present(report, ReportSpan::Everything);
        benchmark::DoNotOptimize(window.grab().size());
    }
}
BENCHMARK(openChildYear)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kutyapik

int main(int argc, char** argv) {
    kutyapik::testing::preferOffscreenPlatform();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
