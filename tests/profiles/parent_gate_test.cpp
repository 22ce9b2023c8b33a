#include "parent_gate.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRandomGenerator>
#include <vector>

namespace kutyapik {
namespace {

bool inRange(const GateQuestion& q) {
    return q.a >= 6 && q.a <= 9 && q.b >= 6 && q.b <= 9;
}

// Whatever the random source gives, the factors stay two a parent multiplies in the head and a
// small child cannot: a source off its range must not make "0 × 100".
TEST(GateQuestion, factorsStayFromSixToNine) {
    const std::vector<RandomBetween> sources = {
        [](int lo, int /*hi*/) { return lo; },
        [](int /*lo*/, int hi) { return hi; },
        [](int /*lo*/, int /*hi*/) { return -5; },
        [](int /*lo*/, int /*hi*/) { return 1000; },
    };
    for (const RandomBetween& source : sources) {
        EXPECT_TRUE(inRange(GateQuestion::draw(source)));
    }
    QRandomGenerator seeded(17);
    const RandomBetween random = [&](int lo, int hi) { return seeded.bounded(lo, hi + 1); };
    bool sawLowest = false;
    bool sawHighest = false;
    for (int i = 0; i < 500; ++i) {
        const GateQuestion q = GateQuestion::draw(random);
        ASSERT_TRUE(inRange(q)) << q.a << " × " << q.b;
        sawLowest = sawLowest || q.a == 6 || q.b == 6;
        sawHighest = sawHighest || q.a == 9 || q.b == 9;
    }
    EXPECT_TRUE(sawLowest && sawHighest);
}

// After a wrong answer the next question never has the same product, even when the source
// repeats itself, so a guess that missed does not become right.
TEST(GateQuestion, nextQuestionAfterAWrongAnswerHasAnotherProduct) {
    for (int a = 6; a <= 9; ++a) {
        for (int b = 6; b <= 9; ++b) {
            const GateQuestion previous{a, b};
            for (const auto& [x, y] : std::vector<std::pair<int, int>>{{a, b}, {b, a}, {9, 9}}) {
                int turn = 0;
                const RandomBetween repeat = [&, x = x, y = y](int, int) {
                    return turn++ % 2 == 0 ? x : y;
                };
                const GateQuestion next = GateQuestion::draw(repeat, &previous);
                EXPECT_TRUE(inRange(next));
                EXPECT_NE(next.a * next.b, a * b) << a << "×" << b << " then " << x << "×" << y;
            }
        }
    }
}

// Only the product as one writes it passes: spaces around it are forgiven, a leading zero, a
// space inside, letters and other scripts' digits are not.
TEST(GateQuestion, answersTheProductWrittenPlainly) {
    const GateQuestion question{7, 8};
    struct Case {
        const char16_t* typed;
        bool right;
    };
    const Case cases[] = {
        {u"56", true},    {u" 56 ", true},  {u"\t56", true},  {u"56a", false},
        {u"", false},     {u"  ", false},   {u"5 6", false},  {u"065", false},
        {u"57", false},   {u"+56", false},  {u"56.0", false}, {u"\u0665\u0666", false},
        {u"５６", false}, {u"5656", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answers(question, QStringView(c.typed)), c.right)
            << QString::fromUtf16(c.typed).toStdString();
    }
}

class ParentGateTest : public ::testing::Test {
protected:
    int turn = 0;
    // 6×6, then 7×7, then 8×8…
    ParentGate gate{[this](int lo, int) { return lo + (turn++ / 2) % 4; }};
    QLineEdit& edit() { return *gate.findChild<QLineEdit*>(); }
    void type(const QString& text) {
        edit().setText(text);
        gate.check();
    }
};

TEST_F(ParentGateTest, rightAnswerAfterAWrongOneOpens) {
    gate.show();
    type("35");
    EXPECT_TRUE(gate.isVisible());
    EXPECT_EQ(gate.question(), (GateQuestion{7, 7}));
    EXPECT_TRUE(edit().text().isEmpty());
    type("49");
    EXPECT_EQ(gate.result(), QDialog::Accepted);
}

TEST_F(ParentGateTest, threeWrongAnswersRefuse) {
    gate.show();
    type("1");
    type("2");
    EXPECT_TRUE(gate.isVisible());
    type("36");  // the first question's answer, asked no more
    EXPECT_FALSE(gate.isVisible());
    EXPECT_EQ(gate.result(), QDialog::Rejected);
}

TEST_F(ParentGateTest, onlyDigitsAndSpacesCanBeTyped) {
    edit().setFocus();
    edit().insert("4a");
    // The validator refuses the whole insertion that holds a letter.
    EXPECT_EQ(edit().text(), QString());
    edit().insert("42");
    EXPECT_EQ(edit().text(), "42");
}

}  // namespace
}  // namespace kutyapik
