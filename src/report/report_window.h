#pragma once

// The parent's report: a window of its own beside the game, for a span of days chosen with four
// buttons. It shows whether the child improves: the share of sums answered right per day or week,
// addition and subtraction apart, and how long the child takes to decide; then the sums the child
// misses most with the answer given most often and how their first tries compare with the last,
// the sums never missed, and how each operand went. Characters let fall without a key pressed
// are counted apart, never as wrong answers. An empty record shows a sentence instead, an
// unreadable one says why.

#include <QLocale>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "problem_report.h"
#include "profile_book.h"
#include "progress_report.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace kutyapik {

class ReportLoader;
class TrendChart;

class ReportWindow final : public QWidget {
    Q_OBJECT
public:
    // `today`: the day the report counts back from, days since 1970-01-01 on the player's
    // calendar. Reads `recordPath` on a thread of its own whenever a span or a child is chosen.
    // `child`: the profile of the child shown first; 0, all children together.
    ReportWindow(QString recordPath, std::function<std::int64_t()> today, std::int64_t child = 0,
                 QWidget* parent = nullptr);
    ~ReportWindow() override;

    // Reads the chosen span afresh; the window shows "loading" until the report is in.
    void refresh();
    // Shows `report` as read for `span`.
    void present(const ProgressReport& report, ReportSpan span);

    ReportSpan span() const;
    void chooseSpan(ReportSpan span);
    // The child shown (0: all children), and the choice of another.
    std::int64_t child() const { return child_; }
    void chooseChild(std::int64_t child);
    // The children offered to choose from, as the last read found them: empty while the record
    // keeps one child, when there is nothing to choose.
    std::vector<ProfileRow> childrenOffered() const;

    // "7 + 6 = 13", "13 − 6 = 7".
    static QString sumText(const SumTally& sum);
    // "7 + 6 = 13 — мимо 5 из 8, чаще всего на 12".
    static QString missedText(const SumTally& sum);
    // "1 раз", "3 раза", "12 раз", in the form the number asks for.
    static QString timesText(std::int64_t times);
    // "сначала 0 из 5 верно (04.01–08.01), теперь 6 из 6 (11.01–13.01)", dates as `locale`
    // writes them, the year left out when both sides lie in the year of `today`.
    static QString turnText(const SumTurn& turn, std::int64_t today, const QLocale& locale);
    // The hard sums a line each, each with its turn under it when there is one; a cheer for none.
    static QString hardSumsText(const ProgressReport& report, std::int64_t today,
                                const QLocale& locale);
    // "Сегодня", "7 дней", "30 дней", "Всё время".
    static QString spanName(ReportSpan span);
    // How each operand went: "Прибавляли 6: 40 раз, спасено 85 %", a line each.
    static QString operandsText(const ProgressReport& report);
    // The locale the report writes its dates in, for the language its texts are in.
    static QLocale datesLocale();

    // Saves the report shown as a one-page PDF at `path` (the button asks where); the window
    // says how it went. Nothing while no report is shown.
    void savePdfTo(const QString& path);
    // Saves every row of the record behind the report shown, for its child and span, as CSV.
    void saveCsvTo(const QString& path);

    // Called after every report shown, for tests and the benchmark.
    std::function<void()> afterPresent;
    // Called once a save has ended, with the problem (empty when saved), for tests.
    std::function<void(const QString&)> afterSave;
    // Set, the report offers practice for the one child it shows ("Practise these sums"): the
    // game then plays practice as that child.
    std::function<void(std::int64_t child)> practise;
    // Whether practice is offered now: with `practise`, for one child shown, once it is read.
    bool practiceOffered() const;

protected:
    // Centred on the screen the first time it shows.
    void showEvent(QShowEvent* event) override;
    // Escape and the desktop's Close keys (Ctrl+W) close it, as a parent closes any document.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The name of the child shown, for the page's title: empty for all children together and
    // for a child without a name.
    QString childShownName() const;
    // A button, enabled once a report is shown, that asks where and then calls `save`.
    QPushButton* saveButton(const QString& text, const QString& suffix, const QString& filter,
                            void (ReportWindow::*save)(const QString&));
    // Asks where to save, suggesting a name of the child and the day ending in `suffix`.
    QString askWhereToSave(const QString& suffix, const QString& filter);
    void saved(const QString& path, const QString& problem);

    // Offers `children` to choose from (nothing to choose with one), `child_` chosen.
    void offerChildren(const std::vector<ProfileRow>& children);

    QString recordPath_;
    std::function<std::int64_t()> today_;
    std::unique_ptr<ReportLoader> loader_;
    std::int64_t child_ = 0;
    std::vector<ProfileRow> offered_;
    QComboBox* children_ = nullptr;
    QButtonGroup* spans_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* neverSteered_ = nullptr;
    TrendChart* answers_ = nullptr;
    QLabel* timesHeading_ = nullptr;
    TrendChart* times_ = nullptr;
    QLabel* mostMissed_ = nullptr;
    QPushButton* practiseButton_ = nullptr;
    QLabel* neverMissed_ = nullptr;
    QLabel* operands_ = nullptr;
    QPushButton* savePdf_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QLabel* saveStatus_ = nullptr;
    // The report shown, for a save.
    std::optional<std::pair<ProgressReport, ReportSpan>> shown_;
    bool placed_ = false;
    // Said once a window, not again for every span looked at.
    ProblemReport problems_{std::cerr};
};

}  // namespace kutyapik
