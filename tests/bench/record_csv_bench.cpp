// How long a parent waits for the record as CSV, on a year of daily play (about 500,000
// characters, made by tools/make-record-fixture), each span of every child, written where it
// costs nothing so that the disk is left out. Run by hand from a Release build:
//
//     tools/make-record-fixture /tmp/year.sqlite
//     KUTYAPIK_RECORD=/tmp/year.sqlite ./kutyapik_record_csv_bench

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include "profile_id.h"
#include "record_csv.h"
#include "record_store.h"

namespace kutyapik {
namespace {

void exportSpan(benchmark::State& state) {
    const QString path = QString::fromLocal8Bit(qgetenv("KUTYAPIK_RECORD"));
    if (path.isEmpty()) {
        state.SkipWithError("no record given");
        return;
    }
    const auto span = static_cast<ReportSpan>(state.range(0));
    const std::int64_t today = localDayOf(QDateTime::currentMSecsSinceEpoch());
    std::int64_t rows = 0;
    for (auto _ : state) {
        QFile out(QStringLiteral("/dev/null"));
        out.open(QIODevice::WriteOnly);
        const CsvExport done = writeRecordCsv(path, span, today, kEveryProfile, out);
        if (!done.problem.isEmpty()) {
            state.SkipWithError(done.problem.toStdString().c_str());
            return;
        }
        rows = done.rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(exportSpan)
    ->ArgName("span")
    ->Arg(static_cast<int>(ReportSpan::Today))
    ->Arg(static_cast<int>(ReportSpan::ThirtyDays))
    ->Arg(static_cast<int>(ReportSpan::Everything))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace kutyapik

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
