#include "parent_gate.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace kutyapik {

namespace {

int factor(const RandomBetween& random) {
    return std::clamp(random(GateQuestion::kLowest, GateQuestion::kHighest), GateQuestion::kLowest,
                      GateQuestion::kHighest);
}

}  // namespace

GateQuestion GateQuestion::draw(const RandomBetween& random, const GateQuestion* previous) {
    GateQuestion question{factor(random), factor(random)};
    if (previous != nullptr && question.a * question.b == previous->a * previous->b) {
        // Another b with the same a gives another product; no drawing again, no loop.
        question.b = question.b == kHighest ? kLowest : question.b + 1;
    }
    return question;
}

bool answers(const GateQuestion& question, QStringView typed) {
    return typed.trimmed() == QString::number(question.a * question.b);
}

ParentGate::ParentGate(RandomBetween random, QWidget* parent)
    : QDialog(parent), random_(std::move(random)) {
    //: The title of the question a parent answers before the parent's windows open.
    setWindowTitle(QCoreApplication::translate("Kutyapik", "Для взрослых"));
    prompt_ = new QLabel(this);
    prompt_->setTextFormat(Qt::PlainText);
    QFont larger = prompt_->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.3);
    prompt_->setFont(larger);
    answer_ = new QLineEdit(this);
    answer_->setFont(larger);
    answer_->setMaxLength(4);
    answer_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), answer_));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    //: The button that takes what was typed.
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("Kutyapik", "Готово"));
    //: The button that closes a question without an answer.
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("Kutyapik", "Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ParentGate::check);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(answer_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    question_ = GateQuestion::draw(random_);
    //: The question before the parent's windows; %1 and %2 are numbers from 6 to 9.
    ask(QCoreApplication::translate("Kutyapik", "Сколько будет %1 × %2?"));
}

void ParentGate::ask(const QString& text) {
    prompt_->setText(text.arg(question_.a).arg(question_.b));
    answer_->clear();
    answer_->setFocus();
}

void ParentGate::check() {
    if (answers(question_, answer_->text())) {
        accept();
        return;
    }
    if (++wrong_ >= kTries) {
        reject();
        return;
    }
    question_ = GateQuestion::draw(random_, &question_);
    //: After a wrong answer to the parent's question; %1 and %2 are numbers from 6 to 9.
    ask(QCoreApplication::translate("Kutyapik", "Не то. Ещё раз: сколько будет %1 × %2?"));
}

bool ParentGate::pass(QWidget* parent) {
    ParentGate gate([](int lo, int hi) { return QRandomGenerator::global()->bounded(lo, hi + 1); },
                    parent);
    return gate.exec() == QDialog::Accepted;
}

}  // namespace kutyapik
