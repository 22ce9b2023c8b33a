#pragma once

// The days one sum was played on, as far as its turn needs them: the first tries set against the
// last. A side takes whole days until it holds kTurnTries tries at most, and each day played
// holds at least one, so the earliest and the latest kTurnTries days are all it ever needs, however
// many days a record holds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kutyapik {

inline constexpr std::int64_t kTurnTries = 6;

// The tries of some whole days, from the first of them to the last.
struct TriesOnDays {
    std::int64_t from = 0;
    std::int64_t to = 0;
    std::int64_t played = 0;
    std::int64_t missed = 0;

    friend bool operator==(const TriesOnDays&, const TriesOnDays&) = default;
};

struct TurnSides {
    TriesOnDays first;
    TriesOnDays last;

    friend bool operator==(const TurnSides&, const TurnSides&) = default;
};

class SumDays {
public:
    void add(std::int64_t day, std::int64_t played, std::int64_t missed);

    // The earliest whole days until they hold k tries against the latest until they hold k, k
    // half the tries and at most kTurnTries; the latest are taken first, as what the child knows
    // now, and the earliest never reach them. Nothing unless each side holds two tries or more.
    std::optional<TurnSides> turn() const;

private:
    struct DayTries {
        std::int64_t day = 0;
        std::int64_t played = 0;
        std::int64_t missed = 0;
    };
    // The kTurnTries days that come first in the order `Before` gives, in that order.
    template <typename Before>
    class FewDays {
    public:
        void add(std::int64_t day, std::int64_t played, std::int64_t missed);
        const DayTries* begin() const { return days_.data(); }
        const DayTries* end() const { return days_.data() + size_; }

    private:
        std::array<DayTries, static_cast<std::size_t>(kTurnTries)> days_{};
        std::size_t size_ = 0;
    };
    struct Earlier {
        bool operator()(std::int64_t a, std::int64_t b) const { return a < b; }
    };
    struct Later {
        bool operator()(std::int64_t a, std::int64_t b) const { return a > b; }
    };

    std::int64_t played_ = 0;  // on every day
    FewDays<Earlier> earliest_;
    FewDays<Later> latest_;
};

}  // namespace kutyapik
