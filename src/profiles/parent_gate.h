#pragma once

// The door to the parent's windows: a sum of the times tables that a parent answers in seconds and
// a five-year-old does not hit by pressing keys. It keeps no secret and needs no password.

#include <QDialog>
#include <QStringView>
#include <functional>

class QLabel;
class QLineEdit;

namespace kutyapik {

// A whole number from lo to hi, both included.
using RandomBetween = std::function<int(int lo, int hi)>;

// "How much is a × b?", both factors from kLowest to kHighest: products from 36 to 81,
// two digits a child of five has not learned.
struct GateQuestion {
    static constexpr int kLowest = 6;
    static constexpr int kHighest = 9;
    int a = kLowest;
    int b = kLowest;

    // A question drawn from `random` (kept in range whatever it gives). With `previous`, a
    // question whose answer differs from it, so that a guess that missed does not fit again.
    static GateQuestion draw(const RandomBetween& random, const GateQuestion* previous = nullptr);
    friend bool operator==(const GateQuestion&, const GateQuestion&) = default;
};

// Whether `typed` is the product, written as one writes it: its digits without a leading zero,
// spaces around allowed and nothing else.
bool answers(const GateQuestion& question, QStringView typed);

class ParentGate final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTries = 3;

    explicit ParentGate(RandomBetween random, QWidget* parent = nullptr);

    // Asks, in a modal dialog; true once answered right, false when cancelled or answered wrong
    // kTries times.
    static bool pass(QWidget* parent);

    const GateQuestion& question() const { return question_; }

    // What OK does with the typed answer: accepts the dialog, asks again or refuses it.
    void check();

private:
    void ask(const QString& text);

    RandomBetween random_;
    GateQuestion question_;
    int wrong_ = 0;
    QLabel* prompt_ = nullptr;
    QLineEdit* answer_ = nullptr;
};

}  // namespace kutyapik
