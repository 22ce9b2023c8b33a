// Hours of play on the virtual clock with a storm of keys, operand clicks and mode switches: the
// game must never leave its sprite arrays, and its counters must tell exactly what happened.
// KUTYAPIK_SOAK_HOURS sets the length per mode (10 by default); KUTYAPIK_SOAK_SEED replays a run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "recording_services.h"
#include "scripted_player.h"

namespace kutyapik {
namespace {

using testing::GameFixture;
using testing::kAdditionSaveSound;
using testing::kLossSound;
using testing::kSubtractionSaveSound;

// Text that is not a number parses as 0, which is still a valid, repeatable seed.
std::uint32_t soakSeed() {
    if (const char* seed = std::getenv("KUTYAPIK_SOAK_SEED")) {
        return static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
    }
    return std::random_device{}();
}

// Fractions work: 0.5 gives half an hour. Text that is not a number gives 0 hours, so the loop
// never runs and the closing check on the number of sounds fails.
double soakHours() {
    const char* hours = std::getenv("KUTYAPIK_SOAK_HOURS");
    return hours != nullptr ? std::strtod(hours, nullptr) : 10.0;
}

struct SoundCount {
    long saves = 0;
    long losses = 0;
};

// Both modes' save sounds count as saves; any sound that is neither a save nor a loss is ignored.
SoundCount countSounds(const std::vector<std::string>& played) {
    SoundCount count;
    for (const std::string& sound : played) {
        if (sound == kAdditionSaveSound || sound == kSubtractionSaveSound) {
            ++count.saves;
        } else if (sound == kLossSound) {
            ++count.losses;
        }
    }
    return count;
}

class Soak : public ::testing::TestWithParam<bool>, protected GameFixture {};

TEST_P(Soak, hoursOfStormyPlayKeepEveryIndexInRangeAndCountEveryOutcome) {
    const bool startWithSubtraction = GetParam();
    const std::uint32_t seed = soakSeed();
    SCOPED_TRACE("replay with KUTYAPIK_SOAK_SEED=" + std::to_string(seed));
    std::mt19937 storm(seed);
    // One draw in 10000 per step, so a single value stands for 0.01 percent.
    std::uniform_int_distribution<int> percent(0, 9999);
    // Repeated codes act as weights: 37, 39 and 40 fill two slots of ten each, 38 one. The last
    // three are not arrow keys and check that other keys do no harm.
    const int keys[] = {37, 38, 39, 40, 37, 39, 40, 32, 65, 13};

    window.Form_Load();
    startWithSubtraction ? window.Command2_Click() : window.Command1_Click();

    // Ten hours are 36,000,000 ms, or 1,800,000 steps of 20 ms.
    const auto totalMs = static_cast<std::int64_t>(soakHours() * 3600 * 1000);
    constexpr int kStepMs = 20;
    int lastSaved = 0;
    int lastLost = 0;
    for (std::int64_t now = 0; now < totalMs; now += kStepMs) {
        clock.advance(kStepMs);
        const int roll = percent(storm);
        if (roll < 3000) {
            // The same roll picks key and shift state. Since 10 and 3 share no factor, the 3000
            // values cover all 30 pairs evenly, 100 times each.
            window.Form_KeyDown(keys[roll % 10], roll % 3);
        } else if (roll < 3010) {
            window.Label3_Click();
        } else if (roll < 3020) {
            window.Label13_Click();
        } else if (roll == 3020) {
            // Each mode button comes up about once in 10000 steps, or 200 seconds of virtual time,
            // which leaves room for falls to finish between switches.
            window.Command1_Click();
        } else if (roll == 3021) {
            window.Command2_Click();
        }

        // Checked after every step with ASSERT, so the run stops at the first bad index and names
        // its virtual time.
        ASSERT_TRUE(window.pieceIndex >= 0 && window.pieceIndex <= 20) << "at " << now << " ms";
        ASSERT_TRUE(window.ghostIndex >= 0 && window.ghostIndex <= 20) << "at " << now << " ms";
        ASSERT_GE(window.savedCount, lastSaved) << "at " << now << " ms";
        ASSERT_GE(window.lostCount, lastLost) << "at " << now << " ms";
        lastSaved = window.savedCount;
        lastLost = window.lostCount;
    }

    const SoundCount heard = countSounds(sound.played);
    // The sounds are a second, independent tally: an outcome counted twice, or counted silently,
    // makes the two differ.
    EXPECT_EQ(window.savedCount, heard.saves);
    EXPECT_EQ(window.lostCount, heard.losses);
    EXPECT_EQ(window.Label7.caption, std::to_string(window.savedCount));
    EXPECT_EQ(window.Label9.caption, std::to_string(window.lostCount));
    EXPECT_GT(heard.saves + heard.losses, 100) << "the storm hardly played";
}

INSTANTIATE_TEST_SUITE_P(StartingEachMode, Soak, ::testing::Values(false, true),
                         [](const auto& caseInfo) {
                             return caseInfo.param ? "subtraction" : "addition";
                         });

}  // namespace
}  // namespace kutyapik
