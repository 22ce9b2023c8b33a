// The learning benchmark (tests/bench/learning, whose header describes it): the model child plays
// 60 days of 10 minutes with the designed random choice and with practice, and the table says
// when each brought 90 % of the facts to a recall of 0.9 a day after the session.
//
// Options, for trying the practice's limits: --facts N, --new-facts N, --placement N (a session's
// answered facts, new facts and placement facts), --practice-cadence designed (practice drops at
// the rate measured in the designed modes instead of the game's own practice's), --cadence N (N
// drops per 10 minutes in both, for what-ifs), --learners N.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic_facts.h"
#include "drop_cadence.h"
#include "fact_book.h"
#include "game_window.h"
#include "model_child.h"
#include "practice_session.h"

namespace kutyapik::bench {
namespace {

constexpr int kDays = 60;
constexpr std::int64_t kSessionMs = 10 * 60'000;
constexpr double kMsPerDay = 86'400'000.0;
constexpr double kRecalledAtLeast = 0.9;
// 90 % of the 331 facts.
constexpr int kFactsWanted = (9 * static_cast<int>(kFactCount) + 9) / 10;
constexpr int kDropsBetweenChoices = 10;
constexpr std::int64_t kReteachMs = GameWindow::kReteachMs;
// The cadence: ten minutes of each mode, five times over.
constexpr int kCadenceRuns = 5;
// Days since 1970 of the first day: any will do, the book only counts days between answers.
constexpr std::int64_t kFirstDay = 20'000;

struct Cadence {
    double additionMsPerDrop = 0;
    double subtractionMsPerDrop = 0;
    // The game's own practice, both modes mixed (--practice-cadence designed: the modes' instead).
    double gamePracticeMsPerDrop = 0;
    bool practiceAsInTheGame = true;
    int dropsPerSession = 0;

    double msPerDrop(PlayMode mode) const {
        return mode == PlayMode::Addition ? additionMsPerDrop : subtractionMsPerDrop;
    }
    double practiceMsPerDrop(PlayMode mode) const {
        return practiceAsInTheGame ? gamePracticeMsPerDrop : msPerDrop(mode);
    }
};

// Ten minutes' drops, from `kCadenceRuns` runs of `play(seed)`, as milliseconds a drop.
template <typename Play>
double measuredMsPerDrop(const char* what, Play play) {
    int ended = 0;
    int saved = 0;
    for (int run = 1; run <= kCadenceRuns; ++run) {
        const DropCount count = play(static_cast<std::uint64_t>(run));
        ended += count.ended;
        saved += count.saved;
    }
    const double perSession = static_cast<double>(ended) / kCadenceRuns;
    std::printf("cadence, %s: %.1f characters ended per 10 minutes (%d runs, %d of %d saved)\n",
                what, perSession, kCadenceRuns, saved, ended);
    return static_cast<double>(kSessionMs) / perSession;
}

Cadence measureCadence() {
    Cadence cadence;
    cadence.additionMsPerDrop = measuredMsPerDrop("designed addition", [](std::uint64_t seed) {
        return playTheDesignedGame(PlayMode::Addition, kSessionMs, kDropsBetweenChoices, seed);
    });
    cadence.subtractionMsPerDrop =
        measuredMsPerDrop("designed subtraction", [](std::uint64_t seed) {
            return playTheDesignedGame(PlayMode::Subtraction, kSessionMs, kDropsBetweenChoices,
                                       seed);
        });
    cadence.gamePracticeMsPerDrop = measuredMsPerDrop(
        "the game's practice",
        [](std::uint64_t seed) { return playPracticeInTheGame(kSessionMs, seed); });
    return cadence;
}

// What 60 days of one way of choosing did for one child.
struct Outcome60 {
    std::optional<int> dayReached;  // 1-based
    int dropsReached = 0;           // drops up to and with that day's session
    int drops = 0;                  // in all 60 days
    int weakOnLastDay = 0;
    int shortSessions = 0;  // sessions that ended before their 10 minutes
    std::array<int, kDays> recalledAfterDay{};
};

// The end of one day's play, for the day's recall test.
void afterSession(Outcome60& outcome, const ModelChild& child, int day, double sessionMs) {
    const double testAt = day + sessionMs / kMsPerDay + 1;
    const int recalled = child.factsRecalled(testAt, kRecalledAtLeast);
    outcome.recalledAfterDay[static_cast<std::size_t>(day)] = recalled;
    if (!outcome.dayReached && recalled >= kFactsWanted) {
        outcome.dayReached = day + 1;
        outcome.dropsReached = outcome.drops;
    }
    if (day == kDays - 1) {
        outcome.weakOnLastDay = static_cast<int>(kFactCount) - recalled;
    }
}

// The designed game as a child plays it: at the start and every 10 drops a mode and an operand at
// random, the characters as the mode draws them.
Outcome60 playRandomChoice(std::uint64_t learner, const Cadence& cadence) {
    ModelChild child(learner);
    std::mt19937_64 random(learner * 7919 + 1);
    const auto below = [&random](int n) {
        return static_cast<int>(random() % static_cast<std::uint64_t>(n));
    };
    Outcome60 outcome;
    for (int day = 0; day < kDays; ++day) {
        double playedMs = 0;
        Fact sum;
        for (int drop = 0; playedMs < kSessionMs; ++drop) {
            if (drop % kDropsBetweenChoices == 0) {
                sum.mode = below(2) == 0 ? PlayMode::Addition : PlayMode::Subtraction;
                sum.operand = sum.mode == PlayMode::Addition ? below(10) : below(21);
            }
            sum.number =
                sum.mode == PlayMode::Addition ? below(10) : sum.operand + below(21 - sum.operand);
            child.answer(sum, day + playedMs / kMsPerDay, AfterMiss::OnlyTheJaws);
            playedMs += cadence.msPerDrop(sum.mode);
            ++outcome.drops;
        }
        afterSession(outcome, child, day, playedMs);
    }
    return outcome;
}

// Practice: each day a session from the book of the child's answers so far, until it is over or
// the 10 minutes are used; a miss shows the sum and its answer for 2 s.
Outcome60 playPractice(std::uint64_t learner, const Cadence& cadence,
                       const PracticeLimits& limits) {
    ModelChild child(learner);
    FactBook book;
    Outcome60 outcome;
    for (int day = 0; day < kDays; ++day) {
        const std::int64_t today = kFirstDay + day;
        const auto startMs = static_cast<std::int64_t>(day * kMsPerDay);
        PracticeSession session(book, today, startMs, learner * 1000 + static_cast<unsigned>(day),
                                limits);
        double playedMs = 0;
        while (!session.over() && playedMs < kSessionMs) {
            const Fact fact = session.next();
            const bool right = child.answer(fact, day + playedMs / kMsPerDay, AfterMiss::TheAnswer);
            playedMs += cadence.practiceMsPerDrop(fact.mode);
            session.ended(right ? Outcome::Saved : Outcome::Missed,
                          startMs + static_cast<std::int64_t>(playedMs));
            book.answer(fact, right, today);
            playedMs += right ? 0 : kReteachMs;
            ++outcome.drops;
        }
        outcome.shortSessions += playedMs < kSessionMs ? 1 : 0;
        afterSession(outcome, child, day, playedMs);
    }
    return outcome;
}

// A child who never got there counts the drops of the 60 days: less than it would have taken.
int dropsTo90(const Outcome60& outcome) {
    return outcome.dayReached ? outcome.dropsReached : outcome.drops;
}

std::string dayText(const Outcome60& outcome) {
    return outcome.dayReached ? std::to_string(*outcome.dayReached) : "never";
}

std::string dropsText(const Outcome60& outcome) {
    if (outcome.dayReached) {
        return std::to_string(outcome.dropsReached);
    }
    std::string text = ">";
    text += std::to_string(outcome.drops);
    return text;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int intOption(std::string_view value) {
    return std::atoi(std::string(value).c_str());
}

}  // namespace
}  // namespace kutyapik::bench

int main(int argc, char** argv) {
    using namespace kutyapik;
    using namespace kutyapik::bench;
    PracticeLimits limits;
    int learners = 20;
    bool practiceAsInTheGame = true;
    int dropsPerSession = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const int value = intOption(argv[i + 1]);
        if (option == "--facts") {
            limits.facts = value;
        } else if (option == "--new-facts") {
            limits.newFacts = value;
        } else if (option == "--placement") {
            limits.placementFacts = value;
        } else if (option == "--practice-cadence") {
            practiceAsInTheGame = std::string_view(argv[i + 1]) != "designed";
        } else if (option == "--cadence") {
            dropsPerSession = value;
        } else if (option == "--learners") {
            learners = value;
        } else {
            std::fprintf(stderr, "kutyapik_learning_bench: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    Cadence cadence = measureCadence();
    cadence.practiceAsInTheGame = practiceAsInTheGame;
    if (dropsPerSession > 0) {
        const double msPerDrop = static_cast<double>(kSessionMs) / dropsPerSession;
        cadence = Cadence{msPerDrop, msPerDrop, msPerDrop, false};
        std::printf("cadence set to %d drops per 10 minutes in both ways of choosing\n",
                    dropsPerSession);
    }
    std::printf(
        "practice limits: %d facts a session, %d new, %d placement, %lld ms of play; "
        "practice drops at the %s cadence, %lld ms more after a miss\n\n",
        limits.facts, limits.newFacts, limits.placementFacts, static_cast<long long>(limits.playMs),
        practiceAsInTheGame ? "game's practice" : "designed modes'",
        static_cast<long long>(kReteachMs));

    std::printf("%-7s | %-29s | %-29s | %s\n", "", "random choice", "practice", "drops");
    std::printf("%-7s | %5s %7s %6s %8s | %5s %7s %6s %8s | %s\n", "learner", "day", "drops",
                "weak", "drops/d", "day", "drops", "weak", "drops/d", "practice/random");
    std::vector<double> ratios;
    std::vector<double> randomDays;
    std::vector<double> practiceDays;
    std::vector<double> randomDrops;
    std::vector<double> practiceDrops;
    std::vector<double> randomWeak;
    std::vector<double> practiceWeak;
    int randomReached = 0;
    int practiceReached = 0;
    int shortSessions = 0;
    std::array<std::vector<double>, kDays> randomCurve;
    std::array<std::vector<double>, kDays> practiceCurve;
    for (int learner = 1; learner <= learners; ++learner) {
        const auto seed = static_cast<std::uint64_t>(learner);
        const Outcome60 random = playRandomChoice(seed, cadence);
        const Outcome60 practice = playPractice(seed, cadence, limits);
        const double ratio =
            static_cast<double>(dropsTo90(practice)) / static_cast<double>(dropsTo90(random));
        // Never reaching 90 % makes the ratio a bound: at least (practice never), at most
        // (random never), neither (both).
        const char* bound = !practice.dayReached ? (random.dayReached ? ">=" : "? ")
                                                 : (random.dayReached ? "  " : "<=");
        std::printf("%7d | %5s %7s %6d %8.1f | %5s %7s %6d %8.1f | %s%.2f\n", learner,
                    dayText(random).c_str(), dropsText(random).c_str(), random.weakOnLastDay,
                    random.drops / static_cast<double>(kDays), dayText(practice).c_str(),
                    dropsText(practice).c_str(), practice.weakOnLastDay,
                    practice.drops / static_cast<double>(kDays), bound, ratio);
        ratios.push_back(ratio);
        randomDays.push_back(random.dayReached.value_or(kDays + 1));
        practiceDays.push_back(practice.dayReached.value_or(kDays + 1));
        randomDrops.push_back(dropsTo90(random));
        practiceDrops.push_back(dropsTo90(practice));
        randomWeak.push_back(random.weakOnLastDay);
        practiceWeak.push_back(practice.weakOnLastDay);
        randomReached += random.dayReached ? 1 : 0;
        practiceReached += practice.dayReached ? 1 : 0;
        shortSessions += practice.shortSessions;
        for (std::size_t day = 0; day < kDays; ++day) {
            randomCurve[day].push_back(random.recalledAfterDay[day]);
            practiceCurve[day].push_back(practice.recalledAfterDay[day]);
        }
    }
    std::printf("%7s | %5.1f %7.0f %6.1f %8s | %5.1f %7.0f %6.1f %8s | %.2f\n", "median",
                median(randomDays), median(randomDrops), median(randomWeak), "",
                median(practiceDays), median(practiceDrops), median(practiceWeak), "",
                median(ratios));
    std::printf(
        "\nreached 90 %% within 60 days: random %d of %d learners, practice %d of %d; "
        "practice sessions over before their 10 minutes: %d of %d\n",
        randomReached, learners, practiceReached, learners, shortSessions, learners * kDays);
    std::printf(
        "facts recalled with p >= 0.9 a day after the session, median (random / "
        "practice), of %d wanted:",
        kFactsWanted);
    for (std::size_t day = 0; day < kDays; day += 10) {
        std::printf(" day %zu %.0f / %.0f;", day + 1, median(randomCurve[day]),
                    median(practiceCurve[day]));
    }
    std::printf(" day %d %.0f / %.0f\n", kDays, median(randomCurve[kDays - 1]),
                median(practiceCurve[kDays - 1]));
    std::printf("(never: day counted as %d, drops as those of the 60 days, a lower bound)\n",
                kDays + 1);
    // What the 60 days left: a figure every run can judge, where the 90 % is out of reach.
    std::printf(
        "facts recalled on day 60, median: practice %.0f, random %.0f (practice / random "
        "= %.2f); weak: practice %.0f, random %.0f\n",
        median(practiceCurve[kDays - 1]), median(randomCurve[kDays - 1]),
        median(practiceCurve[kDays - 1]) / median(randomCurve[kDays - 1]), median(practiceWeak),
        median(randomWeak));
    // Where no learner got there either way, the ratio of the 60 days' drops says nothing of the
    // target: it is not given as one.
    if (randomReached == 0 && practiceReached == 0) {
        std::printf(
            "drops to 90 %%: practice / random = n/a (neither way reached 90 %% in %d "
            "days; the 60 days' drops: %.2f)\n",
            kDays, median(ratios));
    } else {
        std::printf("drops to 90 %%: practice / random = %.2f\n", median(ratios));
    }
    return 0;
}
