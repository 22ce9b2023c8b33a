#include "report_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <map>

#include "report_loader.h"

namespace kutyapik {

namespace {

// The game's own colours: the crocodile's green for the saved, the deep sea for the lost.
const QColor kSavedColour(0x36, 0xb2, 0x4a);
const QColor kLostColour(0x0b, 0x2f, 0x66);
const QColor kSky(0xbf, 0xea, 0xff);

// More days than this are drawn a month to a bar.
constexpr int kMostDayBars = 31;

QDate dateOf(std::int64_t day) {
    return QDate(1970, 1, 1).addDays(day);
}

int percent(int part, int whole) {
    return whole == 0 ? 0 : (part * 100 + whole / 2) / whole;
}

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
    font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
    return label;
}

}  // namespace

ReportWindow::ReportWindow(QString recordPath, std::function<std::int64_t()> today, QWidget* parent)
    : QWidget(parent, Qt::Window), recordPath_(std::move(recordPath)), today_(std::move(today)) {
    setWindowTitle(tr("Успехи"));
    setAttribute(Qt::WA_DeleteOnClose);
    loader_ = std::make_unique<ReportLoader>(*this);

    auto* layout = new QVBoxLayout(this);
    auto* spanRow = new QHBoxLayout;
    spans_ = new QButtonGroup(this);
    const std::pair<ReportSpan, QString> choices[] = {
        {ReportSpan::Today, tr("Сегодня")},
        {ReportSpan::SevenDays, tr("7 дней")},
        {ReportSpan::ThirtyDays, tr("30 дней")},
        {ReportSpan::Everything, tr("Всё время")},
    };
    for (const auto& [span, text] : choices) {
        auto* button = new QPushButton(text, this);
        button->setCheckable(true);
        spans_->addButton(button, static_cast<int>(span));
        spanRow->addWidget(button);
    }
    spanRow->addStretch();
    spans_->button(static_cast<int>(ReportSpan::SevenDays))->setChecked(true);
    connect(spans_, &QButtonGroup::idClicked, this, [this] { refresh(); });
    layout->addLayout(spanRow);

    pages_ = new QStackedWidget(this);
    message_ = textLabel(pages_);
    message_->setAlignment(Qt::AlignCenter);
    QFont big = message_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    message_->setFont(big);
    pages_->addWidget(message_);

    auto* scroll = new QScrollArea(pages_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* grid = new QGridLayout(page);
    totals_ = heading(QString(), page);
    grid->addWidget(totals_, 0, 0, 1, 2);
    chart_ = new QChartView(page);
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumHeight(260);
    grid->addWidget(chart_, 1, 0, 1, 2);
    grid->addWidget(heading(tr("Трудные примеры"), page), 2, 0);
    grid->addWidget(heading(tr("Пока без промахов"), page), 2, 1);
    mostMissed_ = textLabel(page);
    neverMissed_ = textLabel(page);
    grid->addWidget(mostMissed_, 3, 0);
    grid->addWidget(neverMissed_, 3, 1);
    grid->addWidget(heading(tr("Числа в примерах"), page), 4, 0, 1, 2);
    operands_ = textLabel(page);
    grid->addWidget(operands_, 5, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(6, 1);
    scroll->setWidget(page);
    pages_->addWidget(scroll);
    layout->addWidget(pages_, 1);

    resize(760, 600);
}

void ReportWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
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
    spans_->button(static_cast<int>(span))->setChecked(true);
    refresh();
}

void ReportWindow::refresh() {
    const ReportSpan chosen = span();
    message_->setText(tr("Читаю…"));
    pages_->setCurrentWidget(message_);
    loader_->load(recordPath_, chosen, today_(),
                  [this, chosen](const ProgressReport& report) { present(report, chosen); });
}

QString ReportWindow::sumText(const SumTally& sum) {
    if (sum.mode == PlayMode::Addition) {
        return QStringLiteral("%1 + %2 = %3").arg(sum.number).arg(sum.operand).arg(sum.answer);
    }
    return QStringLiteral("%1 − %2 = %3").arg(sum.number).arg(sum.operand).arg(sum.answer);
}

QString ReportWindow::timesText(int times) {
    // Russian: 1, 21 раз; 2..4, 22..24 раза; 5..20, 25.. раз. One time alone has a text of its
    // own, for the languages that say it otherwise.
    if (times == 1) {
        return tr("1 раз");
    }
    const int lastTwo = times % 100;
    const int last = times % 10;
    const bool few = last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14);
    return few ? tr("%1 раза").arg(times) : tr("%1 раз").arg(times);
}

QString ReportWindow::missedText(const SumTally& sum) {
    QString text = tr("%1 — мимо %2 из %3").arg(sumText(sum)).arg(sum.missed).arg(sum.played);
    if (sum.mostOftenPutOn) {
        text += tr(", чаще всего на %1").arg(*sum.mostOftenPutOn);
    }
    return text;
}

void ReportWindow::present(const ProgressReport& report, ReportSpan span) {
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
        int saved = 0;
        int lost = 0;
        for (const DayTally& day : report.days) {
            saved += day.saved;
            lost += day.lost;
        }
        totals_->setText(tr("Спасено: %1   Упали в море: %2").arg(saved).arg(lost));
        buildChart(report, span);

        QStringList missed;
        for (const SumTally& sum : report.mostMissed) {
            missed << missedText(sum);
        }
        mostMissed_->setText(missed.isEmpty() ? tr("Ни одного промаха!") : missed.join(u'\n'));
        QStringList never;
        for (const SumTally& sum : report.neverMissed) {
            // One sum never breaks over two lines.
            never << tr("%1 (%2)")
                         .arg(sumText(sum), timesText(sum.played))
                         .replace(u' ', QChar(0x00A0));
        }
        neverMissed_->setText(never.isEmpty() ? tr("Пока таких нет.")
                                              : never.join(QStringLiteral(", ")));
        QStringList operands;
        for (const OperandTally& operand : report.operands) {
            const QString played = operand.mode == PlayMode::Addition
                                       ? tr("Прибавляли %1: %2, спасено %3 %")
                                       : tr("Вычитали %1: %2, спасено %3 %");
            operands << played.arg(QString::number(operand.operand), timesText(operand.played),
                                   QString::number(percent(operand.saved, operand.played)));
        }
        operands_->setText(operands.join(u'\n'));
        pages_->setCurrentIndex(1);
    }
    if (afterPresent) {
        afterPresent();
    }
}

void ReportWindow::buildChart(const ProgressReport& report, ReportSpan span) {
    // Bars a day each, or a month each when there are too many days to read.
    const bool byMonth = span == ReportSpan::Everything &&
                         report.days.back().day - report.days.front().day >= kMostDayBars;
    std::map<std::int64_t, std::pair<int, int>> bars;
    QStringList labels;
    if (byMonth) {
        const auto monthOf = [](std::int64_t day) {
            const QDate date = dateOf(day);
            return std::int64_t{date.year()} * 12 + date.month() - 1;
        };
        for (std::int64_t month = monthOf(report.days.front().day);
             month <= monthOf(std::max(today_(), report.days.back().day)); ++month) {
            bars[month] = {0, 0};
        }
        for (const DayTally& day : report.days) {
            const QDate date = dateOf(day.day);
            auto& bar = bars[date.year() * 12 + date.month() - 1];
            bar.first += day.saved;
            bar.second += day.lost;
        }
        for (const auto& [month, bar] : bars) {
            labels << QDate(static_cast<int>(month / 12), static_cast<int>(month % 12) + 1, 1)
                          .toString(QStringLiteral("MM.yyyy"));
        }
    } else {
        // Every day of the span shows, played or not, so that a gap reads as a gap.
        const std::int64_t today = today_();
        const std::int64_t first = span == ReportSpan::Today        ? today
                                   : span == ReportSpan::SevenDays  ? today - 6
                                   : span == ReportSpan::ThirtyDays ? today - 29
                                                                    : report.days.front().day;
        for (std::int64_t day = first; day <= std::max(today, report.days.back().day); ++day) {
            bars[day] = {0, 0};
        }
        for (const DayTally& day : report.days) {
            bars[day.day] = {day.saved, day.lost};
        }
        for (const auto& [day, bar] : bars) {
            labels << dateOf(day).toString(QStringLiteral("dd.MM"));
        }
    }

    auto* savedSet = new QBarSet(tr("Спасены"));
    auto* lostSet = new QBarSet(tr("Упали в море"));
    savedSet->setColor(kSavedColour);
    savedSet->setBorderColor(kSavedColour);
    lostSet->setColor(kLostColour);
    lostSet->setBorderColor(kLostColour);
    int highest = 0;
    for (const auto& [key, bar] : bars) {
        *savedSet << bar.first;
        *lostSet << bar.second;
        highest = std::max({highest, bar.first, bar.second});
    }
    auto* series = new QBarSeries;
    series->append(savedSet);
    series->append(lostSet);

    auto* chart = new QChart;
    chart->addSeries(series);
    chart->setBackgroundBrush(kSky.lighter(110));
    auto* days = new QBarCategoryAxis;
    days->append(labels);
    days->setLabelsAngle(labels.size() > 10 ? -60 : 0);
    chart->addAxis(days, Qt::AlignBottom);
    series->attachAxis(days);
    auto* counts = new QValueAxis;
    counts->setRange(0, std::max(highest, 1));
    counts->setLabelFormat(QStringLiteral("%d"));
    counts->setTickCount(std::min(std::max(highest, 1), 5) + 1);
    counts->applyNiceNumbers();
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
    chart->legend()->setAlignment(Qt::AlignBottom);

    QChart* old = chart_->chart();
    chart_->setChart(chart);
    delete old;
}

}  // namespace kutyapik
