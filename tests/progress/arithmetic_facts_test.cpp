// The facts a child practises: every sum the modes pose once, each found where it stands, and
// every family with facts in it.

#include <gtest/gtest.h>

#include <set>

#include "arithmetic_facts.h"

namespace kutyapik {
namespace {

// Guards against a fact counted twice or left out, and an index that sends one fact to
// another's place (a book would then mix two facts' progress).
TEST(ArithmeticFacts, everyFactIsDistinctAndFoundWhereItStands) {
    const auto facts = everyFact();
    ASSERT_EQ(facts.size(), kFactCount);
    EXPECT_EQ(std::set<Fact>(facts.begin(), facts.end()).size(), kFactCount);
    int additions = 0;
    for (std::size_t index = 0; index < facts.size(); ++index) {
        EXPECT_EQ(indexOf(facts[index]), index);
        additions += facts[index].mode == PlayMode::Addition ? 1 : 0;
        EXPECT_GE(facts[index].answer(), 0);
        EXPECT_LE(facts[index].answer(), 20);
    }
    EXPECT_EQ(additions, 100);
}

// Guards against a sum no mode poses finding a place (and overwriting a real fact's progress),
// a hostile record holding any numbers.
TEST(ArithmeticFacts, sumsNoModePosesHaveNoPlace) {
    const Fact refused[] = {
        {PlayMode::Addition, 10, 0},      {PlayMode::Addition, 0, 10},
        {PlayMode::Addition, -1, 3},      {PlayMode::Addition, 3, -1},
        {PlayMode::Subtraction, 4, 5},    {PlayMode::Subtraction, 21, 0},
        {PlayMode::Subtraction, 21, 21},  {PlayMode::Subtraction, 3, -1},
        {static_cast<PlayMode>(7), 3, 1},
    };
    for (const Fact& fact : refused) {
        EXPECT_FALSE(indexOf(fact)) << fact.number << " " << fact.operand;
    }
    const Fact edges[] = {{PlayMode::Addition, 9, 9},
                          {PlayMode::Subtraction, 20, 20},
                          {PlayMode::Subtraction, 20, 0},
                          {PlayMode::Subtraction, 0, 0}};
    for (const Fact& fact : edges) {
        EXPECT_TRUE(indexOf(fact)) << fact.number << " " << fact.operand;
    }
}

// Guards against a family no fact falls in (a placement could never sample it) and a family
// rule tried out of order; the placement's typical facts belong to their own family.
TEST(ArithmeticFacts, everyFamilyHasFactsAndItsTypicalOnes) {
    std::array<int, kFamilyCount> sizes{};
    for (const Fact& fact : everyFact()) {
        ++sizes[static_cast<std::size_t>(familyOf(fact))];
    }
    for (std::size_t family = 0; family < kFamilyCount; ++family) {
        EXPECT_GT(sizes[family], 0) << "family " << family;
        for (const Fact& typical : typicalFactsOf(static_cast<FactFamily>(family))) {
            EXPECT_TRUE(indexOf(typical));
            EXPECT_EQ(familyOf(typical), static_cast<FactFamily>(family));
        }
    }
    const std::pair<Fact, FactFamily> cases[] = {
        {{PlayMode::Addition, 1, 1}, FactFamily::AddSmall},
        {{PlayMode::Addition, 5, 5}, FactFamily::AddDoubles},
        {{PlayMode::Addition, 7, 3}, FactFamily::AddMakesTen},
        {{PlayMode::Addition, 3, 5}, FactFamily::AddWithinTen},
        {{PlayMode::Addition, 7, 6}, FactFamily::AddCrossesTen},
        {{PlayMode::Subtraction, 7, 6}, FactFamily::SubSmall},
        {{PlayMode::Subtraction, 20, 19}, FactFamily::SubSmall},
        {{PlayMode::Subtraction, 10, 4}, FactFamily::SubWithinTen},
        {{PlayMode::Subtraction, 15, 3}, FactFamily::SubTeens},
        {{PlayMode::Subtraction, 13, 6}, FactFamily::SubCrossesTen},
        {{PlayMode::Subtraction, 17, 12}, FactFamily::SubTens},
    };
    for (const auto& [fact, family] : cases) {
        EXPECT_EQ(familyOf(fact), family) << fact.number << " " << fact.operand;
    }
}

}  // namespace
}  // namespace kutyapik
