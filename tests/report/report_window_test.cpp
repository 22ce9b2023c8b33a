// The report window shows what the record holds: the worst sums in words, the operands' shares,
// a chart with a bar for every day of the span; a friendly sentence for an empty record and the
// reason for an unreadable one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QValueAxis>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

#include "profile_book.h"
#include "record_store.h"
#include "report_window.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

// Days since 1970-01-01, which makes it 12 June 2026. A fixed today keeps the places of the bars
// and the number of months the same on every run.
constexpr std::int64_t kToday = 20616;

// Asks isVisibleTo and not isVisible: the window is never put on screen here, so isVisible would
// be false for every label. The line breaks between the labels also let a test check where a text
// ends.
QString textOf(const ReportWindow& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window)) {
            texts << label->text();
        }
    }
    return texts.join(u'\n');
}

// Lets the window's thread run until `done`, for 10 s at most.
void runUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// What the window shows once the read that `ask` starts is in (waited for at most 10 s).
QString shownAfter(ReportWindow& window, const std::function<void()>& ask) {
    bool shown = false;
    window.afterPresent = [&shown] { shown = true; };
    ask();
    runUntil([&shown] { return shown; });
    window.afterPresent = {};
    EXPECT_TRUE(shown) << "nothing was shown within 10 s";
    return textOf(window);
}

// The problem a save that `save` starts ends with (empty when saved), waited for at most 10 s;
// nothing when it never ends.
std::optional<QString> problemAfter(ReportWindow& window, const std::function<void()>& save) {
    std::optional<QString> problem;
    window.afterSave = [&problem](const QString& p) { problem = p; };
    save();
    runUntil([&problem] { return problem.has_value(); });
    window.afterSave = {};
    return problem;
}

ProgressReport smallReport() {
    ProgressReport report;
    report.days = {{kToday - 2, 3, 1}, {kToday, 4, 7}};
    report.mostMissed = {{PlayMode::Addition, 7, 6, 13, 8, 5, 12},
                         {PlayMode::Subtraction, 13, 6, 7, 2, 1, std::nullopt}};
    report.neverMissed = {{PlayMode::Addition, 2, 1, 3, 2, 0, std::nullopt}};
    report.operands = {{PlayMode::Addition, 6, 40, 34}, {PlayMode::Subtraction, 6, 2, 1}};
    for (std::int64_t day = kToday - 6; day <= kToday; ++day) {
        report.trend.push_back(TrendPoint{day, {}, {}, std::nullopt, 0});
    }
    report.trend[4].additions = {4, 1};
    report.trend[6].additions = {8, 6};
    report.trend[6].subtractions = {2, 1};
    report.trend[6].medianAnswerMs = 3450;
    report.trend[6].timed = 3;
    return report;
}

// The points of every line the chart draws under `name`, run by run.
std::vector<std::vector<QPointF>> linesNamed(const QChartView& view, const QString& name) {
    std::vector<std::vector<QPointF>> runs;
    for (const QAbstractSeries* series : view.chart()->series()) {
        if (const auto* line = qobject_cast<const QLineSeries*>(series);
            line != nullptr && line->name() == name) {
            const QList<QPointF> points = line->points();
            runs.emplace_back(points.begin(), points.end());
        }
    }
    return runs;
}

// Guards against a chart that counts instead of telling the share right, that joins a day
// without play to its neighbours as if the child had scored between them, or that mixes
// addition and subtraction.
TEST(ReportWindow, showsTheWorstSumsTheOperandsAndTheShareRightOfEachDay) {
    ReportWindow window(QString(), [] { return kToday; });
    window.present(smallReport(), ReportSpan::SevenDays);
    const QString text = textOf(window);
    EXPECT_TRUE(text.contains(QStringLiteral("7 + 6 = 13 — мимо 5 из 8, чаще всего на 12")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("13 − 6 = 7 — мимо 1 из 2\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2 + 1 = 3 (2 раза)").replace(u' ', QChar(0x00A0))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Прибавляли 6: 40 раз, спасено 85 %")));
    EXPECT_TRUE(text.contains(QStringLiteral("Вычитали 6: 2 раза, спасено 50 %")));
    EXPECT_TRUE(text.contains(QStringLiteral("Спасено: 7   Упали в море: 8")));

    const auto charts = window.findChildren<QChartView*>();
    ASSERT_EQ(charts.size(), 2);
    const QChartView& answers = *charts[0];
    using Runs = std::vector<std::vector<QPointF>>;
    EXPECT_EQ(linesNamed(answers, QStringLiteral("Сложение")), (Runs{{{4, 25}}, {{6, 75}}}));
    EXPECT_EQ(linesNamed(answers, QStringLiteral("Вычитание")), (Runs{{{6, 50}}}));
    const auto* counts = qobject_cast<const QStackedBarSeries*>(answers.chart()->series().front());
    ASSERT_NE(counts, nullptr);
    ASSERT_EQ(counts->barSets()[0]->count(), 7) << "a bar for every day, played or not";
    EXPECT_EQ(counts->barSets()[0]->at(4), 4);
    EXPECT_EQ(counts->barSets()[1]->at(6), 2);
    EXPECT_EQ(linesNamed(*charts[1], QStringLiteral("Секунд до первого шага к ответу (медиана)")),
              (Runs{{{6, 3.45}}}));
}

// Guards against the highest value cut off the top of its chart, more labels on an axis than a
// low chart has room for (Qt then draws them as "…"), and steps of a half that write "0, 0, 1".
TEST(ReportWindow, theCountsAndTheTimesHoldTheirHighestInFewWholeSteps) {
    const auto checkAxis = [](const QValueAxis* axis, double highest) {
        ASSERT_NE(axis, nullptr);
        EXPECT_GE(axis->max(), highest);
        EXPECT_LE(axis->tickCount(), 5) << highest;
        const double step = axis->max() / (axis->tickCount() - 1);
        EXPECT_EQ(step, std::round(step)) << highest;
    };
    for (const std::int64_t highest : {1, 2, 7, 850, 5350, 17'050, 60'050, 40'000'000}) {
        SCOPED_TRACE(highest);
        ReportWindow window(QString(), [] { return kToday; });
        ProgressReport report = smallReport();
        report.trend[4].medianAnswerMs = 650;
        report.trend[6].medianAnswerMs = highest;
        report.trend[6].additions = {highest, highest / 2};
        report.trend[6].subtractions = {};
        window.present(report, ReportSpan::SevenDays);
        const auto charts = window.findChildren<QChartView*>();
        const auto* counts = qobject_cast<QValueAxis*>(charts[0]->chart()->axes(Qt::Vertical)[1]);
        checkAxis(counts, 2.0 * static_cast<double>(highest));  // the bars keep to the lower half
        const auto* seconds =
            qobject_cast<QValueAxis*>(charts[1]->chart()->axes(Qt::Vertical).front());
        checkAxis(seconds, static_cast<double>(highest) / 1000);
    }
}

// Guards against dates under the chart cut to "…": however many days or weeks, only as many
// labels as the width holds are placed, today's always among them, and a wider window shows
// more of them.
TEST(ReportWindow, datesUnderTheChartAreAsManyAsTheWidthHolds) {
    ReportWindow window(QString(), [] { return kToday; });
    ProgressReport report = smallReport();
    report.trend.clear();
    for (std::int64_t week = 0; week < 104; ++week) {
        report.trend.push_back(TrendPoint{kToday - 3 - 7 * (103 - week), {5, 3}, {}, {}, 0});
    }
    window.present(report, ReportSpan::Everything);
    window.show();
    QChartView& answers = *window.findChildren<QChartView*>().front();
    const auto datesAt = [&](int width) {
        window.resize(width + 60, 700);
        QApplication::processEvents();
        EXPECT_LE(answers.width(), width + 60);
        const QStringList dates =
            qobject_cast<QCategoryAxis*>(answers.chart()->axes(Qt::Horizontal).front())
                ->categoriesLabels();
        const QFontMetrics metrics(answers.chart()->axes(Qt::Horizontal).front()->labelsFont());
        int room = 0;
        for (const QString& date : dates) {
            room += metrics.horizontalAdvance(date);
        }
        EXPECT_LT(room, answers.width() * 3 / 4) << width;
        return dates;
    };
    const QStringList narrow = datesAt(700);
    const QStringList wide = datesAt(1900);
    ASSERT_FALSE(narrow.isEmpty());
    EXPECT_EQ(narrow.back(), QDate(1970, 1, 1).addDays(kToday - 3).toString("dd.MM.yyyy"));
    EXPECT_GT(wide.size(), narrow.size());
}

TEST(ReportWindow, countsTakeTheRussianFormOfTheirNumber) {
    // The form ending in а goes with a last digit of 2 to 4, except where the last two digits are
    // 12 to 14. Hence 22 and 104 take it, while 12 and 112 do not.
    const std::pair<int, const char*> cases[] = {
        {1, "1 раз"},   {2, "2 раза"},  {4, "4 раза"},   {5, "5 раз"},     {11, "11 раз"},
        {12, "12 раз"}, {21, "21 раз"}, {22, "22 раза"}, {112, "112 раз"}, {104, "104 раза"}};
    for (const auto& [times, text] : cases) {
        EXPECT_EQ(ReportWindow::timesText(times), QString::fromUtf8(text)) << times;
    }  // Past what Qt's plural forms count, as a hostile record's counts may be.
    // Both numbers are above 2,147,483,647, the most a 32-bit int holds, and must keep their
    // digits as well as their form: 22 at the end takes one, 15 the other.
    EXPECT_EQ(ReportWindow::timesText(3'000'000'022), QString::fromUtf8("3000000022 раза"));
    EXPECT_EQ(ReportWindow::timesText(3'000'000'015), QString::fromUtf8("3000000015 раз"));
}

// Guards against a report taller than a small screen, whose buttons or foot lie out of reach.
TEST(ReportWindow, opensWithinTheScreen) {
    ReportWindow window(QString(), [] { return kToday; });
    window.present(smallReport(), ReportSpan::SevenDays);
    window.show();
    QApplication::processEvents();
    const QRect room = window.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window.frameGeometry()))
        << room.width() << "x" << room.height() << " screen, " << window.frameGeometry().width()
        << "x" << window.frameGeometry().height() << " window";
}

// Guards against a report a parent cannot close from the keyboard: Escape and Ctrl+W close it,
// also with the focus on one of its buttons, and other keys do not.
TEST(ReportWindow, escapeAndCtrlWCloseIt) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    };
    for (const Case c : {Case{"Escape", Qt::Key_Escape, Qt::NoModifier, true},
                         Case{"Ctrl+W", Qt::Key_W, Qt::ControlModifier, true},
                         Case{"W", Qt::Key_W, Qt::NoModifier, false},
                         Case{"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, false}}) {
        SCOPED_TRACE(c.what);
        QPointer<ReportWindow> window = new ReportWindow(QString(), [] { return kToday; });
        window->show();
        QPushButton* button = window->findChildren<QPushButton*>().front();
        button->setFocus();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(button, &press);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window.isNull(), c.closes);
        delete window.data();
    }
}

TEST(ReportWindow, anEmptyRecordShowsASentenceAndAnUnreadableOneSaysWhy) {
    ReportWindow window(QString(), [] { return kToday; });
    ProgressReport empty;
    // The days are empty in both halves of this test; this flag alone decides whether the window
    // says that nothing was ever played or only nothing in this span.
    empty.nothingEverPlayed = true;
    window.present(empty, ReportSpan::SevenDays);
    EXPECT_TRUE(textOf(window).contains(QStringLiteral("Здесь пока пусто")));
    empty.nothingEverPlayed = false;
    window.present(empty, ReportSpan::SevenDays);
    EXPECT_TRUE(textOf(window).contains(QStringLiteral("За эти дни игр не было")));
    // The chart view exists all the time and is only hidden, so findChild still returns it.
    EXPECT_FALSE(window.findChild<QChartView*>()->isVisibleTo(&window));

    ProgressReport broken;
    broken.problem = QStringLiteral("file is not a database");
    window.present(broken, ReportSpan::Everything);
    EXPECT_TRUE(textOf(window).contains(
        QStringLiteral("запись игры не читается (file is not a database)")));
}

// Guards against a save reported done that left no file, or one that failed in silence: the
// page is written off the window's thread, and the window says how it went either way.
TEST(ReportWindow, savesThePageToPrintAndSaysWhenItCannot) {
    testing::TempFolder folder;
    ReportWindow window(QString(), [] { return kToday; });
    window.present(smallReport(), ReportSpan::SevenDays);
    const auto saveTo = [&window](const QString& path) {
        return problemAfter(window, [&] { window.savePdfTo(path); });
    };
    const QString path = QString::fromStdString((folder.path() / "report.pdf").string());
    EXPECT_EQ(saveTo(path), QString());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    EXPECT_TRUE(textOf(window).contains(QStringLiteral("Сохранено: report.pdf")));

    const std::optional<QString> problem =
        saveTo(QString::fromStdString((folder.path() / "no-such-folder" / "report.pdf").string()));
    ASSERT_TRUE(problem.has_value());
    EXPECT_FALSE(problem->isEmpty());
    EXPECT_TRUE(textOf(window).contains(QStringLiteral("Не сохранено (")));
}

// A character 7 that missed its ghost 13 (adding 6), steered onto 12.
CharacterRow sevenPlusSixPutOnTwelve() {
    CharacterRow row;
    row.number = 7;
    row.operand = 6;
    row.answer = 13;
    row.outcome = Outcome::Missed;
    row.ghostPassed = 12;
    return row;
}

// The window reads the record on a thread of its own and shows it once it is in.
TEST(ReportWindow, readsTheRecordFileWithoutHoldingUpItsThread) {
    testing::TempFolder folder;
    const QString path = QString::fromStdString((folder.path() / "kutyapik.sqlite").string());
    {
        RecordStore store(path);
        ASSERT_FALSE(store.open(RecordStore::Access::ReadWrite));
        ASSERT_FALSE(store.add(sevenPlusSixPutOnTwelve(), QDateTime::currentMSecsSinceEpoch()));
    }
    ReportWindow window(path, [] { return localDayOf(QDateTime::currentMSecsSinceEpoch()); });
    const QString shown = shownAfter(window, [&window] {
        window.chooseSpan(ReportSpan::Today);
        EXPECT_TRUE(textOf(window).contains(QStringLiteral("Читаю")));
    });
    EXPECT_TRUE(shown.contains(QStringLiteral("7 + 6 = 13 — мимо 1 из 1, чаще всего на 12")))
        << shown.toStdString();
}

// Makes at `path` a record of two children, the first and Маша (profile 2), with one missed
// 7 + 6 = 13 (put on 12) for each profile in `missesOf`.
void keepTwoChildren(const QString& path, std::initializer_list<std::int64_t> missesOf) {
    RecordStore store(path);
    ASSERT_FALSE(store.open(RecordStore::Access::ReadWrite));
    ProfileBook book(store);
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(book.add(QStringLiteral("Маша"), 1)));
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    for (const std::int64_t profile : missesOf) {
        ASSERT_FALSE(store.add(sevenPlusSixPutOnTwelve(), now, profile));
    }
}

// With more than one child on record the window offers them, all children together first, and
// shows the one asked for: each child's sums are that child's alone, all children's the sum.
TEST(ReportWindow, showsOneChildAtATimeWithAllChildrenAsOneChoice) {
    testing::TempFolder folder;
    const QString path = QString::fromStdString((folder.path() / "kutyapik.sqlite").string());
    ASSERT_NO_FATAL_FAILURE(keepTwoChildren(path, {1, 2, 2}));
    ReportWindow window(
        path, [] { return localDayOf(QDateTime::currentMSecsSinceEpoch()); }, 2);
    const auto shownFor = [&window](const std::function<void()>& choose) {
        return shownAfter(window, choose);
    };
    EXPECT_TRUE(shownFor([&] {
                    window.chooseSpan(ReportSpan::Today);
                }).contains(QStringLiteral("7 + 6 = 13 — мимо 2 из 2")));
    const std::vector<ProfileRow> offered = window.childrenOffered();
    ASSERT_EQ(offered.size(), 2U);
    EXPECT_EQ(offered[1].name, QStringLiteral("Маша"));
    const auto* list = window.findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisibleTo(&window));
    EXPECT_EQ(list->count(), 3) << "all children, and each child";
    EXPECT_EQ(list->currentData().toLongLong(), 2);

    EXPECT_TRUE(shownFor([&] {
                    window.chooseChild(1);
                }).contains(QStringLiteral("7 + 6 = 13 — мимо 1 из 1")));
    EXPECT_TRUE(shownFor([&] {
                    window.chooseChild(0);
                }).contains(QStringLiteral("7 + 6 = 13 — мимо 3 из 3")));
}

// Guards against a table of another child's rows, or of every child's, when the report shows
// one: the table saved is the rows behind the report shown.
TEST(ReportWindow, savesTheRowsOfTheChildShownAsATable) {
    testing::TempFolder folder;
    const QString path = QString::fromStdString((folder.path() / "kutyapik.sqlite").string());
    ASSERT_NO_FATAL_FAILURE(keepTwoChildren(path, {1, 2, 2}));
    ReportWindow window(
        path, [] { return localDayOf(QDateTime::currentMSecsSinceEpoch()); }, 2);
    shownAfter(window, [&window] { window.chooseSpan(ReportSpan::Today); });
    const QString table = QString::fromStdString((folder.path() / "masha.csv").string());
    ASSERT_EQ(problemAfter(window, [&] { window.saveCsvTo(table); }), QString());
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFid,date,")) << "UTF-8, marked so";
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4) << "a header, two rows and the end of the last line";
    for (const QString& row : lines.mid(1, 2)) {
        EXPECT_TRUE(row.contains(QStringLiteral(",2,Маша,addition,7,6,13,missed,12,")))
            << row.toStdString();
    }
}

// Guards against practice offered for all children together (whose?), or started for another
// child than the one the report shows.
TEST(ReportWindow, offersPracticeForTheOneChildItShows) {
    testing::TempFolder folder;
    const QString path = QString::fromStdString((folder.path() / "kutyapik.sqlite").string());
    ASSERT_NO_FATAL_FAILURE(keepTwoChildren(path, {2}));
    ReportWindow window(
        path, [] { return localDayOf(QDateTime::currentMSecsSinceEpoch()); }, 2);
    std::vector<std::int64_t> practised;
    window.practise = [&practised](std::int64_t child) { practised.push_back(child); };
    shownAfter(window, [&window] { window.refresh(); });
    ASSERT_TRUE(window.practiceOffered());
    QPushButton* button = nullptr;
    for (QPushButton* candidate : window.findChildren<QPushButton*>()) {
        if (candidate->text() == QStringLiteral("Потренировать эти примеры")) {
            button = candidate;
        }
    }
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(practised, std::vector<std::int64_t>{2});

    shownAfter(window, [&window] { window.chooseChild(0); });
    EXPECT_FALSE(window.practiceOffered());
    shownAfter(window, [&window] { window.chooseChild(2); });
    EXPECT_TRUE(window.practiceOffered());

    ReportWindow alone(
        path, [] { return localDayOf(QDateTime::currentMSecsSinceEpoch()); }, 2);
    shownAfter(alone, [&alone] { alone.refresh(); });
    EXPECT_FALSE(alone.practiceOffered()) << "offered with no game to practise in";
}

// A record of one child offers no choice: the window is as it was before there were children.
TEST(ReportWindow, aRecordOfOneChildOffersNoChoice) {
    testing::TempFolder folder;
    const QString path = QString::fromStdString((folder.path() / "kutyapik.sqlite").string());
    {
        RecordStore store(path);
        ASSERT_FALSE(store.open(RecordStore::Access::ReadWrite));
        // One row is added so that the choice is missing because there is one child, not because
        // the record is empty.
        ASSERT_FALSE(store.add(CharacterRow{}, QDateTime::currentMSecsSinceEpoch()));
    }
    ReportWindow window(
        path, [] { return localDayOf(QDateTime::currentMSecsSinceEpoch()); }, 1);
    // Called only to wait until the read is in; before that the checks below would pass without
    // proving anything.
    shownAfter(window, [&window] { window.refresh(); });
    // A lone child gives an empty list here, not a list of one, and the box is hidden but still
    // exists.
    EXPECT_TRUE(window.childrenOffered().empty());
    EXPECT_FALSE(window.findChild<QComboBox*>()->isVisibleTo(&window));
}

}  // namespace
}  // namespace kutyapik
