/*
 * Shows the report of one child, or of all, for a chosen span, and saves it as a PDF or a CSV
 * table. Every change of span or child goes through refresh(), which blanks the window and starts
 * a read; the loader's answer comes back on this thread and passes through offerChildren() and
 * then present(). `shown_` holds the report on screen with its span and is empty while a read is
 * under way, which is what the save functions check. The static text functions hold no window
 * state, so the printed page uses them as well.
 */
#include "report_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <string>

#include "counts.h"
#include "report_loader.h"
#include "report_pdf.h"
#include "trend_axis.h"
#include "trend_chart.h"

namespace kutyapik {

namespace {

// Plain text is forced because these labels also show messages and file names that come from
// outside the program; Qt would otherwise guess whether a string is rich text and interpret its
// tags.
QLabel* textLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    // Scaled from the label's own font, so headings follow the user's font setting.
    font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
    return label;
}

}  // namespace

ReportWindow::ReportWindow(QString recordPath, std::function<std::int64_t()> today,
                           std::int64_t child, QWidget* parent)
    : QWidget(parent, Qt::Window),
      recordPath_(std::move(recordPath)),
      today_(std::move(today)),
      child_(child) {
    setWindowTitle(tr("Успехи"));
    // Closing frees the window and with it the loader, so a window of this class must be created
    // with new, and its pointer must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The window itself is the receiver: results are queued to its thread, and its callbacks may
    // capture `this` because they run only while it exists.
    loader_ = std::make_unique<ReportLoader>(*this);

    auto* layout = new QVBoxLayout(this);
    auto* spanRow = new QHBoxLayout;
    // Hidden until the record is read and keeps more than one child.
    children_ = new QComboBox(this);
    children_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    children_->hide();
    // activated() is sent for the user's choice only, not when code changes the index.
    // offerChildren() refills this box after each read, and a signal sent for that would start the
    // next read without end.
    connect(children_, &QComboBox::activated, this,
            [this](int index) { chooseChild(children_->itemData(index).toLongLong()); });
    spanRow->addWidget(children_);
    spans_ = new QButtonGroup(this);
    for (const ReportSpan span : {ReportSpan::Today, ReportSpan::SevenDays, ReportSpan::ThirtyDays,
                                  ReportSpan::Everything}) {
        auto* button = new QPushButton(spanName(span), this);
        button->setCheckable(true);
        // The button's id is the enum's value, which lets span() turn the checked id straight back
        // into a ReportSpan.
        spans_->addButton(button, static_cast<int>(span));
        spanRow->addWidget(button);
    }
    spanRow->addStretch();
    saveStatus_ = textLabel(this);
    saveStatus_->setWordWrap(false);
    spanRow->addWidget(saveStatus_);
    //: The button that saves the report shown as a page to print.
    savePdf_ = saveButton(tr("Сохранить для печати…"), QStringLiteral(".pdf"), tr("PDF (*.pdf)"),
                          &ReportWindow::savePdfTo);
    spanRow->addWidget(savePdf_);
    //: The button that saves every row of the record behind the report shown, for a spreadsheet.
    saveCsv_ = saveButton(tr("Таблица…"), QStringLiteral(".csv"), tr("CSV (*.csv)"),
                          &ReportWindow::saveCsvTo);
    //: The tip of the button that saves the record's rows as a table.
    saveCsv_->setToolTip(
        tr("Сохранить каждый пример этих дней таблицей CSV для LibreOffice "
           "или Excel"));
    spanRow->addWidget(saveCsv_);
    // One button has to be checked from the start: the group's checkedId() is -1 with none
    // checked, and span() would cast that. The group is exclusive, so from then on exactly one
    // stays checked.
    spans_->button(static_cast<int>(ReportSpan::SevenDays))->setChecked(true);
    connect(spans_, &QButtonGroup::idClicked, this, [this] { refresh(); });
    layout->addLayout(spanRow);

    pages_ = new QStackedWidget(this);
    message_ = textLabel(pages_);
    message_->setAlignment(Qt::AlignCenter);
    QFont big = message_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    message_->setFont(big);
    // The message becomes page 0 and the scroll area, added further down, page 1; present()
    // switches to the report by that index, so the order of adding matters.
    pages_->addWidget(message_);

    auto* scroll = new QScrollArea(pages_);
    // Lets the page follow the viewport's width, so the labels wrap and the charts stretch instead
    // of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* grid = new QGridLayout(page);
    totals_ = heading(QString(), page);
    grid->addWidget(totals_, 0, 0, 1, 2);
    neverSteered_ = textLabel(page);
    grid->addWidget(neverSteered_, 1, 0, 1, 2);
    //: The heading over the chart of the share of sums answered right, with their numbers.
    grid->addWidget(heading(tr("Верные ответы, %"), page), 2, 0, 1, 2);
    answers_ = new TrendChart(TrendChart::Kind::Answers, page);
    answers_->setMinimumHeight(260);
    grid->addWidget(answers_, 3, 0, 1, 2);
    //: The heading over the chart of how long the child takes to steer towards the answer.
    timesHeading_ = heading(tr("Сколько думает, секунд"), page);
    grid->addWidget(timesHeading_, 4, 0, 1, 2);
    times_ = new TrendChart(TrendChart::Kind::AnswerTime, page);
    times_->setMinimumHeight(170);
    grid->addWidget(times_, 5, 0, 1, 2);
    auto* hardSums = new QHBoxLayout;
    hardSums->addWidget(heading(tr("Трудные примеры"), page));
    //: The button beside the hard sums: the game plays practice as the child shown.
    practiseButton_ = new QPushButton(tr("Потренировать эти примеры"), page);
    // Stays hidden until present() shows it for a single child with `practise` set.
    practiseButton_->hide();
    connect(practiseButton_, &QPushButton::clicked, this, [this] {
        // Tested again at the press, since `practise` is a public member and can change after the
        // button was shown; id 0 means all children, and practice needs one.
        if (practise && child_ != 0) {
            practise(child_);
        }
    });
    hardSums->addWidget(practiseButton_);
    hardSums->addStretch();
    grid->addLayout(hardSums, 6, 0);
    grid->addWidget(heading(tr("Пока без промахов"), page), 6, 1);
    mostMissed_ = textLabel(page);
    neverMissed_ = textLabel(page);
    grid->addWidget(mostMissed_, 7, 0);
    grid->addWidget(neverMissed_, 7, 1);
    grid->addWidget(heading(tr("Числа в примерах"), page), 8, 0, 1, 2);
    operands_ = textLabel(page);
    grid->addWidget(operands_, 9, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    // A larger window gives the room to the charts.
    grid->setRowStretch(3, 3);
    grid->setRowStretch(5, 2);
    scroll->setWidget(page);
    pages_->addWidget(scroll);
    layout->addWidget(pages_, 1);

    // The preferred size only; the first showEvent() shrinks it where the screen is smaller.
    resize(800, 720);
}

void ReportWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Close)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReportWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Done at the first show only, so hiding and showing the window again keeps the place and size
    // the user gave it.
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen()) {
            // A small screen (1024 x 768 less a panel) takes the window whole, frame and all.
            const QRect room = screen->availableGeometry();
            // The width and height that the title bar and borders add. With a free area of 1024 by
            // 728 and a frame of 2 by 30, the limit is 1006 by 682 after the margin of 16, so 800
            // by 720 becomes 800 by 682.
            const QSize frameExtra = frameGeometry().size() - size();
            resize(size().boundedTo(room.size() - frameExtra - QSize(16, 16)));
            QRect frame = frameGeometry();
            frame.moveCenter(room.center());
            // move() places the frame's corner, not the content's, so the frame is what gets
            // centred.
            move(frame.topLeft());
        }
    }
}

// Here, where ReportLoader is complete.
ReportWindow::~ReportWindow() = default;

ReportSpan ReportWindow::span() const {
    return static_cast<ReportSpan>(spans_->checkedId());
}

void ReportWindow::chooseSpan(ReportSpan span) {
    // Checking a button from code does not send idClicked, hence the explicit refresh().
    spans_->button(static_cast<int>(span))->setChecked(true);
    refresh();
}

void ReportWindow::chooseChild(std::int64_t child) {
    // Saving stays consistent with the new child, because refresh() empties `shown_` at once and
    // an answer still under way for the former child is dropped by its ticket.
    child_ = child;
    refresh();
}

std::vector<ProfileRow> ReportWindow::childrenOffered() const {
    return offered_;
}

bool ReportWindow::practiceOffered() const {
    // isHidden() reports the button's own state; isVisible() would also be false whenever the
    // window, or the page holding the button, is not on screen.
    return !practiseButton_->isHidden();
}

void ReportWindow::offerChildren(const std::vector<ProfileRow>& children) {
    // A list of one child is treated like none: the chooser disappears and `offered_` stays empty,
    // which also leaves childShownName() without a name.
    offered_ = children.size() > 1 ? children : std::vector<ProfileRow>();
    children_->clear();
    children_->setVisible(!offered_.empty());
    if (offered_.empty()) {
        return;
    }
    //: The first choice of the report's list of children: every child's play together.
    children_->addItem(tr("Все дети"), QVariant::fromValue<qlonglong>(0));
    for (const ProfileRow& row : offered_) {
        // Names come from the record: shown as plain text in a list, never interpreted. A child
        // without a name is told apart by its number.
        //: A child in the report's list who has no name; %1 is the child's number.
        const QString name = row.name.isEmpty() ? tr("Ребёнок №%1").arg(row.id) : row.name;
        // The two characters are Unicode's first-strong isolate and its closing mark: a name
        // written right to left keeps its own direction and cannot reorder the text around it.
        children_->addItem(QChar(0x2068) + name + QChar(0x2069),
                           QVariant::fromValue<qlonglong>(row.id));
    }
    const int chosen = children_->findData(QVariant::fromValue<qlonglong>(child_));
    children_->setCurrentIndex(std::max(chosen, 0));
}

// Everything that depends on the former report is emptied or disabled before the read starts, so
// nothing can be saved under a span or child it does not belong to. Calling it repeatedly is fine:
// only the last read is answered.
void ReportWindow::refresh() {
    const ReportSpan chosen = span();
    shown_.reset();
    savePdf_->setEnabled(false);
    saveCsv_->setEnabled(false);
    message_->setText(tr("Читаю…"));
    pages_->setCurrentWidget(message_);
    loader_->load(recordPath_, chosen, today_(), child_,
                  [this, chosen](const ReportLoader::Read& read) {
                      offerChildren(read.children);
                      present(read.report, chosen);
                  });
}

// For an addition with number 7, operand 5 and answer 12 this gives "7 + 5 = 12"; any other mode
// is written as a subtraction, with a true minus sign instead of a hyphen.
QString ReportWindow::sumText(const SumTally& sum) {
    if (sum.mode == PlayMode::Addition) {
        return QStringLiteral("%1 + %2 = %3").arg(sum.number).arg(sum.operand).arg(sum.answer);
    }
    return QStringLiteral("%1 − %2 = %3").arg(sum.number).arg(sum.operand).arg(sum.answer);
}

QString ReportWindow::timesText(std::int64_t times) {
    // The form of the word comes from the translations, the game's own language's among them
    // (translations/plurals/kutyapik_ru.ts), as Qt counts: in int. A larger count is asked with a
    // stand-in that ends in the same two digits, all that the plural rules of the game's languages
    // look at, and the stand-in's digits are then replaced by the count's.
    // Counts are never negative (counts.h).
    if (times <= std::numeric_limits<int>::max()) {
        return tr("%n раз", nullptr, static_cast<int>(times));
    }
    const int standIn = 100 + static_cast<int>(times % 100);
    return tr("%n раз", nullptr, standIn).replace(QString::number(standIn), QString::number(times));
}

QString ReportWindow::missedText(const SumTally& sum) {
    QString text = tr("%1 — мимо %2 из %3").arg(sumText(sum)).arg(sum.missed).arg(sum.played);
    // The last part is added only when there is such a number; a miss does not have to come with
    // one.
    if (sum.mostOftenPutOn) {
        text += tr(", чаще всего на %1").arg(*sum.mostOftenPutOn);
    }
    return text;
}

QString ReportWindow::operandsText(const ProgressReport& report) {
    QStringList operands;
    for (const OperandTally& operand : report.operands) {
        const QString played = operand.mode == PlayMode::Addition
                                   ? tr("Прибавляли %1: %2, спасено %3 %")
                                   : tr("Вычитали %1: %2, спасено %3 %");
        // The form of arg() with several strings fills all the places in one pass, so inserted
        // text is not searched for further markers; the lone percent sign at the end of the
        // pattern is left as it is.
        operands << played.arg(QString::number(operand.operand), timesText(operand.played),
                               QString::number(percentOf(operand.saved, operand.played)));
    }
    return operands.join(u'\n');
}

QLocale ReportWindow::datesLocale() {
    //: The code of the language these texts are in: the report writes its dates as it does.
    return reportLocale(tr("ru"));
}

QString ReportWindow::turnText(const SumTurn& turn, std::int64_t today, const QLocale& locale) {
    const QDate origin(1970, 1, 1);
    const int year = origin.addDays(today).year();
    // The earliest date decides for all four. If `today` is in January 2025 and the first tries
    // were in December 2024, every date is written with its year, the ones from 2025 too, so the
    // two ranges can be compared.
    const bool thisYear = origin.addDays(turn.firstFrom).year() == year;
    const QString format =
        thisYear ? dayMonthFormat(locale) : locale.dateFormat(QLocale::ShortFormat);
    const auto days = [&](std::int64_t from, std::int64_t to) {
        const QString first = locale.toString(origin.addDays(from), format);
        // Tries that all fell on one day show a single date instead of a range.
        return from == to ? first
                          : first + QChar(0x2013) + locale.toString(origin.addDays(to), format);
    };
    //: How a hard sum went: its first tries, then its last ones, each with their days.
    return tr("сначала %1 из %2 верно (%3), теперь %4 из %5 (%6)")
        .arg(turn.first.right)
        .arg(turn.first.answered)
        .arg(days(turn.firstFrom, turn.firstTo))
        .arg(turn.last.right)
        .arg(turn.last.answered)
        .arg(days(turn.lastFrom, turn.lastTo));
}

QString ReportWindow::spanName(ReportSpan span) {
    switch (span) {
        case ReportSpan::Today:
            return tr("Сегодня");
        case ReportSpan::SevenDays:
            return tr("7 дней");
        case ReportSpan::ThirtyDays:
            return tr("30 дней");
        case ReportSpan::Everything:
            // Leaves the switch for the return below, which also answers for a value outside the
            // enum; without a default label, compilers can point out a span added later but not
            // handled here.
            break;
    }
    return tr("Всё время");
}

QString ReportWindow::hardSumsText(const ProgressReport& report, std::int64_t today,
                                   const QLocale& locale) {
    if (report.mostMissed.empty()) {
        return tr("Ни одного промаха!");
    }
    QStringList lines;
    for (const SumTally& sum : report.mostMissed) {
        lines << missedText(sum);
        // A turn belongs to a sum only if mode, number, operand and answer all agree. Sums without
        // a turn get just their line of misses; the others get a second, indented line.
        const SumKey key{sum.mode, sum.number, sum.operand, sum.answer};
        const auto turn = std::find_if(report.turns.begin(), report.turns.end(),
                                       [&key](const SumTurn& t) { return t.sum == key; });
        if (turn != report.turns.end()) {
            lines << QStringLiteral("    ") + turnText(*turn, today, locale);
        }
    }
    return lines.join(u'\n');
}

// Empty for all children (id 0), for a child without a name, and when the record keeps fewer than
// two children, since `offered_` is empty then. The PDF's title and the suggested file name both
// leave the name out in these cases.
QString ReportWindow::childShownName() const {
    for (const ProfileRow& row : offered_) {
        if (row.id == child_) {
            return row.name;
        }
    }
    return {};
}

QPushButton* ReportWindow::saveButton(const QString& text, const QString& suffix,
                                      const QString& filter,
                                      void (ReportWindow::*save)(const QString&)) {
    auto* button = new QPushButton(text, this);
    // present() enables the button once there is something to save.
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, [this, suffix, filter, save] {
        // Cancelling the dialog gives an empty path, and then nothing happens, not even a change
        // of the status text.
        if (const QString path = askWhereToSave(suffix, filter); !path.isEmpty()) {
            (this->*save)(path);
        }
    });
    return button;
}

QString ReportWindow::askWhereToSave(const QString& suffix, const QString& filter) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Each run of other characters becomes one hyphen, so slashes and dots cannot steer the path.
    // "Anna B" on day 20000 suggests "kutyapik-Anna-B-2024-10-04.pdf"; without a name it is
    // "kutyapik-2024-10-04.pdf".
    QString name = childShownName();
    // A name is anyone's text: only its letters and digits go into the file's name.
    name.replace(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), QStringLiteral("-"));
    const QString suggested = QStringLiteral("kutyapik%1-%2")
                                  .arg(name.isEmpty() ? QString() : u'-' + name,
                                       QDate(1970, 1, 1).addDays(today_()).toString(Qt::ISODate)) +
                              suffix;
    //: The title of the dialog that asks where to save the report.
    return QFileDialog::getSaveFileName(this, tr("Сохранить"), QDir(folder).filePath(suggested),
                                        filter);
}

void ReportWindow::saveCsvTo(const QString& path) {
    // The file dialog runs an event loop of its own, so a refresh() may have emptied `shown_`
    // between the press of the button and this call.
    if (!shown_) {
        return;
    }
    saveStatus_->setText(tr("Сохраняю…"));
    // The table is read from the record again on the loader's thread, because the report in
    // `shown_` holds tallies, not single rows.
    loader_->saveCsv(recordPath_, shown_->second, today_(), child_, path,
                     [this, path](const QString& problem) { saved(path, problem); });
}

void ReportWindow::savePdfTo(const QString& path) {
    if (!shown_) {
        return;
    }
    // Painted here, on the window's thread, from the very report on screen; only the writing of
    // the finished bytes goes to the loader.
    const QByteArray pdf = reportPdf(shown_->first, shown_->second, today_(), childShownName());
    if (pdf.isEmpty()) {
        // No write was started, so the outcome is announced directly, in the same way as the
        // loader's answers.
        saved(path, tr("страница не рисуется"));
        return;
    }
    saveStatus_->setText(tr("Сохраняю…"));
    loader_->save(path, pdf, [this, path](const QString& problem) { saved(path, problem); });
}

void ReportWindow::saved(const QString& path, const QString& problem) {
    const QString file = QFileInfo(path).fileName();
    saveStatus_->setText(problem.isEmpty() ? tr("Сохранено: %1").arg(file)
                                           : tr("Не сохранено (%1)").arg(problem));
    // The status shows just the file's name, to keep the row short, and the tip holds the full
    // path; after a failure an earlier save's path must not linger there.
    saveStatus_->setToolTip(problem.isEmpty() ? QDir::toNativeSeparators(path) : QString());
    // Called last, when the status already shows the outcome; the argument is empty after success.
    if (afterSave) {
        afterSave(problem);
    }
}

void ReportWindow::present(const ProgressReport& report, ReportSpan span) {
    // Days left out go to the problem report only; the window shows the remaining days as usual.
    if (report.daysAfterToday > 0) {
        problems_.report("report", "left out: " + std::to_string(report.daysAfterToday) +
                                       " day(s) of play dated after today (a clock set ahead?)");
    }
    // A copy, because the loader's result is gone once this callback ends, while a PDF may be
    // asked for much later.
    shown_.emplace(report, span);
    savePdf_->setEnabled(report.problem.isEmpty());
    // A span without play can still be printed, as reportPdf() has a sentence for it, but a table
    // would have no rows.
    saveCsv_->setEnabled(report.problem.isEmpty() && !report.empty());
    // The problem comes first: a record that could not be read may also look empty, and would
    // otherwise be presented as days without play.
    if (!report.problem.isEmpty()) {
        message_->setText(
            tr("Успехи сейчас не показать: запись игры не читается (%1).").arg(report.problem));
        pages_->setCurrentWidget(message_);
    } else if (report.empty()) {
        message_->setText(report.nothingEverPlayed
                              ? tr("Здесь пока пусто. Сыграйте в «Каютик» — и здесь будет "
                                   "видно, какие примеры уже получаются, а какие ещё нет.")
                              : tr("За эти дни игр не было. Загляните во «Всё время» — или "
                                   "сыграйте!"));
        pages_->setCurrentWidget(message_);
    } else {
        const DayTally total = totalOf(report.days);
        totals_->setText(tr("Спасено: %1   Упали в море: %2").arg(total.saved).arg(total.lost));
        //: Characters the child let fall without pressing a single arrow key: no answer at all.
        neverSteered_->setText(
            tr("Из них упали без управления (это не ошибки): %1").arg(report.neverSteered));
        neverSteered_->setVisible(report.neverSteered > 0);
        const QLocale locale = datesLocale();
        const bool byWeek = span == ReportSpan::Everything;
        answers_->draw(report.trend, byWeek, locale);
        times_->draw(report.trend, byWeek, locale);
        // Follows draw(), since hasPoints() speaks of the data just given; the chart and its
        // heading must be hidden together.
        times_->setVisible(times_->hasPoints());
        timesHeading_->setVisible(times_->hasPoints());

        mostMissed_->setText(hardSumsText(report, today_(), locale));
        practiseButton_->setVisible(practise && child_ != 0);
        QStringList never;
        for (const SumTally& sum : report.neverMissed) {
            // One sum never breaks over two lines.
            never << tr("%1 (%2)")
                         .arg(sumText(sum), timesText(sum.played))
                         .replace(u' ', QChar(0x00A0));
        }
        neverMissed_->setText(never.isEmpty() ? tr("Пока таких нет.")
                                              : never.join(QStringLiteral(", ")));
        operands_->setText(operandsText(report));
        pages_->setCurrentIndex(1);
    }
    if (afterPresent) {
        // Runs after each of the three outcomes, problem and empty span included, when the widgets
        // are already up to date.
        afterPresent();
    }
}

}  // namespace kutyapik
