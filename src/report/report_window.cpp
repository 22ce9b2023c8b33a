#include "report_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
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
#include <limits>
#include <string>

#include "chart_bars.h"
#include "counts.h"
#include "report_loader.h"

namespace kutyapik {

namespace {

// The game's own colours: the crocodile's green for the saved, the deep sea for the lost.
const QColor kSavedColour(0x36, 0xb2, 0x4a);
const QColor kLostColour(0x0b, 0x2f, 0x66);
const QColor kSky(0xbf, 0xea, 0xff);

QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// "12.06" for a day, "06.2026" for a month.
QStringList barLabels(const ChartBars& chart) {
    QStringList labels;
    for (const ChartBar& bar : chart.bars) {
        labels << (chart.byMonth
                       ? twoDigits(bar.date.month) + u'.' +
                             QStringLiteral("%1").arg(bar.date.year, 4, 10, QLatin1Char('0'))
                       : twoDigits(bar.date.day) + u'.' + twoDigits(bar.date.month));
    }
    return labels;
}

std::int64_t highestBar(const ChartBars& chart) {
    std::int64_t highest = 0;
    for (const ChartBar& bar : chart.bars) {
        highest = std::max({highest, bar.saved, bar.lost});
    }
    return highest;
}

QBarSet* barSet(const QString& name, const QColor& colour) {
    auto* set = new QBarSet(name);
    set->setColor(colour);
    set->setBorderColor(colour);
    return set;
}

QBarCategoryAxis* dayAxis(const QStringList& labels) {
    auto* days = new QBarCategoryAxis;
    days->append(labels);
    days->setLabelsAngle(labels.size() > 10 ? -60 : 0);
    return days;
}

QValueAxis* countAxis(std::int64_t highest) {
    const auto top = static_cast<double>(std::max<std::int64_t>(highest, 1));
    auto* counts = new QValueAxis;
    counts->setRange(0, top);
    counts->setLabelFormat(QStringLiteral("%d"));
    counts->setTickCount(
        static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(highest, 1), 5)) + 1);
    counts->applyNiceNumbers();
    return counts;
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

ReportWindow::ReportWindow(QString recordPath, std::function<std::int64_t()> today,
                           std::int64_t child, QWidget* parent)
    : QWidget(parent, Qt::Window),
      recordPath_(std::move(recordPath)),
      today_(std::move(today)),
      child_(child) {
    setWindowTitle(tr("Успехи"));
    setAttribute(Qt::WA_DeleteOnClose);
    loader_ = std::make_unique<ReportLoader>(*this);

    auto* layout = new QVBoxLayout(this);
    auto* spanRow = new QHBoxLayout;
    // Hidden until the record is read and keeps more than one child.
    children_ = new QComboBox(this);
    children_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    children_->hide();
    connect(children_, &QComboBox::activated, this,
            [this](int index) { chooseChild(children_->itemData(index).toLongLong()); });
    spanRow->addWidget(children_);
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
    auto* hardSums = new QHBoxLayout;
    hardSums->addWidget(heading(tr("Трудные примеры"), page));
    //: The button beside the hard sums: the game plays practice as the child shown.
    practiseButton_ = new QPushButton(tr("Потренировать эти примеры"), page);
    practiseButton_->hide();
    connect(practiseButton_, &QPushButton::clicked, this, [this] {
        if (practise && child_ != 0) {
            practise(child_);
        }
    });
    hardSums->addWidget(practiseButton_);
    hardSums->addStretch();
    grid->addLayout(hardSums, 2, 0);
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

void ReportWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Close)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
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

void ReportWindow::chooseChild(std::int64_t child) {
    child_ = child;
    refresh();
}

std::vector<ProfileRow> ReportWindow::childrenOffered() const {
    return offered_;
}

bool ReportWindow::practiceOffered() const {
    return !practiseButton_->isHidden();
}

void ReportWindow::offerChildren(const std::vector<ProfileRow>& children) {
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
        children_->addItem(QChar(0x2068) + name + QChar(0x2069),
                           QVariant::fromValue<qlonglong>(row.id));
    }
    const int chosen = children_->findData(QVariant::fromValue<qlonglong>(child_));
    children_->setCurrentIndex(std::max(chosen, 0));
}

void ReportWindow::refresh() {
    const ReportSpan chosen = span();
    message_->setText(tr("Читаю…"));
    pages_->setCurrentWidget(message_);
    loader_->load(recordPath_, chosen, today_(), child_,
                  [this, chosen](const ReportLoader::Read& read) {
                      offerChildren(read.children);
                      present(read.report, chosen);
                  });
}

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
    if (sum.mostOftenPutOn) {
        text += tr(", чаще всего на %1").arg(*sum.mostOftenPutOn);
    }
    return text;
}

void ReportWindow::present(const ProgressReport& report, ReportSpan span) {
    if (report.daysAfterToday > 0) {
        problems_.report("report", "left out: " + std::to_string(report.daysAfterToday) +
                                       " day(s) of play dated after today (a clock set ahead?)");
    }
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
        buildChart(report, span);

        QStringList missed;
        for (const SumTally& sum : report.mostMissed) {
            missed << missedText(sum);
        }
        mostMissed_->setText(missed.isEmpty() ? tr("Ни одного промаха!") : missed.join(u'\n'));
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
        QStringList operands;
        for (const OperandTally& operand : report.operands) {
            const QString played = operand.mode == PlayMode::Addition
                                       ? tr("Прибавляли %1: %2, спасено %3 %")
                                       : tr("Вычитали %1: %2, спасено %3 %");
            operands << played.arg(QString::number(operand.operand), timesText(operand.played),
                                   QString::number(percentOf(operand.saved, operand.played)));
        }
        operands_->setText(operands.join(u'\n'));
        pages_->setCurrentIndex(1);
    }
    if (afterPresent) {
        afterPresent();
    }
}

QBarSeries* ReportWindow::barSeries(const ChartBars& chart) {
    QBarSet* saved = barSet(tr("Спасены"), kSavedColour);
    QBarSet* lost = barSet(tr("Упали в море"), kLostColour);
    for (const ChartBar& bar : chart.bars) {
        *saved << static_cast<qreal>(bar.saved);
        *lost << static_cast<qreal>(bar.lost);
    }
    auto* series = new QBarSeries;
    series->append(saved);
    series->append(lost);
    return series;
}

void ReportWindow::buildChart(const ProgressReport& report, ReportSpan span) {
    const ChartBars bars = chartBarsOf(report.days, span, today_());
    QBarSeries* series = barSeries(bars);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->setBackgroundBrush(kSky.lighter(110));
    QBarCategoryAxis* days = dayAxis(barLabels(bars));
    chart->addAxis(days, Qt::AlignBottom);
    series->attachAxis(days);
    QValueAxis* counts = countAxis(highestBar(bars));
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
    chart->legend()->setAlignment(Qt::AlignBottom);

    QChart* old = chart_->chart();
    chart_->setChart(chart);
    delete old;
}

}  // namespace kutyapik
