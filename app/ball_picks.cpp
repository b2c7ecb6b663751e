/*
 * Keeps one Pick per number in a vector indexed by number - lo_, and counts a role afresh whenever
 * Cycle needs to know whether it has room. Limits are enforced only in Cycle.
 */
#include "app/ball_picks.h"

#include <algorithm>

namespace kv::app {

// With hi below lo the vector is empty, and At and Cycle treat any number as out of range.
BallPicks::BallPicks(int lo, int hi, bool twoRoles, int firstMost, int secondMost)
    : lo_(lo),
      hi_(hi),
      twoRoles_(twoRoles),
      firstMost_(firstMost),
      secondMost_(secondMost),
      picks_(static_cast<std::size_t>(std::max(0, hi - lo + 1)), Pick::Off) {}

Pick BallPicks::At(int number) const {
    if (number < lo_ || number > hi_) {
        return Pick::Off;
    }
    return picks_[static_cast<std::size_t>(number - lo_)];
}

int BallPicks::Count(Pick role) const {
    return static_cast<int>(std::count(picks_.begin(), picks_.end(), role));
}

bool BallPicks::Room(Pick role) const {
    const int most = role == Pick::First ? firstMost_ : secondMost_;
    return Count(role) < most;
}

// A refusal does not mean that nothing changed. With two roles, FirstFull comes with a move to the
// second role and SecondFull with a drop to Off; only BothFull, and FirstFull in a single role,
// leave the number as it was.
PickRefusal BallPicks::Cycle(int number) {
    if (number < lo_ || number > hi_) {
        return PickRefusal::None;
    }
    Pick& p = picks_[static_cast<std::size_t>(number - lo_)];
    if (!twoRoles_) {
        if (p != Pick::Off) {
            p = Pick::Off;
        } else if (Room(Pick::First)) {
            p = Pick::First;
        } else {
            return PickRefusal::FirstFull;
        }
        return PickRefusal::None;
    }
    switch (p) {
        case Pick::Off:
            // A full first role passes the number on to the second.
            if (Room(Pick::First)) {
                p = Pick::First;
                return PickRefusal::None;
            }
            if (Room(Pick::Second)) {
                p = Pick::Second;
                return PickRefusal::FirstFull;
            }
            return PickRefusal::BothFull;
        case Pick::First:
            if (Room(Pick::Second)) {
                p = Pick::Second;
                return PickRefusal::None;
            }
            p = Pick::Off;
            return PickRefusal::SecondFull;
        case Pick::Second:
            p = Pick::Off;
            return PickRefusal::None;
    }
    return PickRefusal::None;
}

std::vector<std::int32_t> BallPicks::Numbers(Pick role) const {
    std::vector<std::int32_t> out;
    for (int n = lo_; n <= hi_; ++n) {
        if (At(n) == role) {
            out.push_back(n);
        }
    }
    return out;
}

// The limits are not checked here. The second list is marked last, so a number in both ends in the
// second role; with one role that list is ignored.
void BallPicks::Assign(const std::vector<std::int32_t>& first,
                       const std::vector<std::int32_t>& second) {
    std::fill(picks_.begin(), picks_.end(), Pick::Off);
    auto mark = [&](const std::vector<std::int32_t>& numbers, Pick role) {
        for (std::int32_t n : numbers) {
            if (n >= lo_ && n <= hi_) {
                picks_[static_cast<std::size_t>(n - lo_)] = role;
            }
        }
    };
    mark(first, Pick::First);
    if (twoRoles_) {
        mark(second, Pick::Second);
    }
}

// Picks beyond a lowered limit stay: with 6 taken and a new limit of 4, Cycle adds no more to that
// role until it is down to 3.
void BallPicks::SetLimits(int firstMost, int secondMost) {
    firstMost_ = firstMost;
    secondMost_ = secondMost;
}

}  // namespace kv::app
