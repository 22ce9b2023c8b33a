// The report on paper: one page whatever the record holds, its text the child's hardest sums.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "report_pdf.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

constexpr std::int64_t kToday = 20616;

// What poppler's `tool` says of `pdf`, written to a file first.
QString popplerSays(const QString& tool, const QByteArray& pdf, const QStringList& arguments) {
    testing::TempFolder folder;
    const QString path = QString::fromStdString((folder.path() / "report.pdf").string());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QProcess process;
    QStringList all = QStringList(arguments) << path;
    if (tool == QStringLiteral("pdftotext")) {
        all << QStringLiteral("-");  // to standard output
    }
    process.start(tool, all);
    EXPECT_TRUE(process.waitForFinished(20'000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A year's worth of everything: the most hard sums there are, every sum never missed, a trend of
// a year of weeks.
ProgressReport crowdedReport() {
    ProgressReport report;
    report.days = {{kToday - 364, 30, 10, 4}, {kToday, 40, 12, 2}};
    report.neverSteered = 6;
    report.mostMissed.push_back({PlayMode::Addition, 7, 6, 13, 11, 5, 12});
    for (int n = 0; n < 9; ++n) {
        report.mostMissed.push_back({PlayMode::Subtraction, 10 + n, 3, 7 + n, 8, 4 - n / 3, 5});
    }
    report.turns.push_back({{PlayMode::Addition, 7, 6, 13},
                            kToday - 13,
                            kToday - 9,
                            {5, 0},
                            kToday - 6,
                            kToday,
                            {6, 6}});
    for (int n = 0; n < 331; ++n) {
        report.neverMissed.push_back(
            {PlayMode::Addition, n % 11, n % 10, n % 11 + n % 10, 3, 0, {}});
    }
    for (std::int64_t week = 0; week < 52; ++week) {
        report.trend.push_back({kToday - 3 - 7 * (51 - week),
                                {100, 40 + week},
                                {50, 20 + week / 2},
                                4000 - 30 * week,
                                90});
    }
    return report;
}

// Guards against a page a printer splits in two, a file a viewer refuses, and a page that leaves
// out what a parent prints it for.
TEST(ReportPdf, isOneValidPageThatNamesTheChildAndTheHardestSum) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    const QByteArray pdf =
        reportPdf(crowdedReport(), ReportSpan::Everything, kToday, QStringLiteral("Маша"));
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const QString info = popplerSays(QStringLiteral("pdfinfo"), pdf, {});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    const QString text = popplerSays(QStringLiteral("pdftotext"), pdf, {QStringLiteral("-layout")});
    EXPECT_TRUE(text.contains(QStringLiteral("Маша"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("7 + 6 = 13 — мимо 5 из 11, чаще всего на 12")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("сначала 0 из 5 верно"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("упали без управления (это не ошибки): 6")));
}

}  // namespace
}  // namespace kutyapik
