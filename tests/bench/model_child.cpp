/*
 * Simulates a child whose memory of each fact fades with time. The constructor draws which facts
 * start out known; answer() draws against the faded chance and writes back a new half-life and
 * practice time. The recall queries take no draws, so only the order of answer() calls shapes a
 * run.
 */
#include "model_child.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kutyapik::bench {

ModelChild::ModelChild(std::uint64_t seed) : random_(seed) {
    const std::span<const Fact> facts = everyFact();
    for (std::size_t index = 0; index < facts.size(); ++index) {
        const FamilyStart& start = kFamilyStarts[static_cast<std::size_t>(familyOf(facts[index]))];
        // Both draws are made for every fact, so that a share changed in one family leaves the
        // others' facts as they were.
        const bool known = uniform() < start.knownShare;
        // The exponent is spread evenly over -1 to 1: a draw of 0.75 gives 2^0.5, about 1.41.
        const double factor = std::exp2(2 * uniform() - 1);
        if (known) {
            memories_[index] = Memory{true, start.halfLifeDays * factor, 0};
        }
    }
}

bool ModelChild::answer(const Fact& fact, double atDays, AfterMiss afterMiss) {
    Memory& memory = memories_[indexOf(fact).value()];
    const double p = recallProbability(memory, atDays);
    // Without a memory this draw is skipped, so an answer takes one draw or, after a failed
    // recall, two.
    if (memory.present && uniform() < p) {
        memory.halfLifeDays *= 1 + kSpacingGain * (1 - p);
        memory.practisedAtDays = atDays;
        return true;
    }
    const double countsRight = kFamilyStarts[static_cast<std::size_t>(familyOf(fact))].countsRight;
    const bool right = uniform() < countsRight;
    if (right || afterMiss == AfterMiss::TheAnswer) {
        // A half-life of 5 days becomes 2.5, one of 1 day becomes 0.6.
        memory.halfLifeDays = memory.present ? std::max(kFirstHalfLifeDays, memory.halfLifeDays / 2)
                                             : kFirstHalfLifeDays;
        memory.present = true;
        memory.practisedAtDays = atDays;
    }
    return right;
}

double ModelChild::recallProbability(const Fact& fact, double atDays) const {
    return recallProbability(memories_[indexOf(fact).value()], atDays);
}

int ModelChild::factsRecalled(double atDays, double least) const {
    return static_cast<int>(std::count_if(memories_.begin(), memories_.end(), [&](const Memory& m) {
        return recallProbability(m, atDays) >= least;
    }));
}

double ModelChild::recallProbability(const Memory& memory, double atDays) {
    if (!memory.present) {
        return 0;
    }
    // A time before the last practice counts as no gap and gives 1.
    return std::exp2(-std::max(0.0, atDays - memory.practisedAtDays) / memory.halfLifeDays);
}

// Lies in [0, 1), so `<` never passes for a share of 0.
double ModelChild::uniform() {
    // 53 random bits, the same on every standard library (uniform_real_distribution is not).
    return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

}  // namespace kutyapik::bench
