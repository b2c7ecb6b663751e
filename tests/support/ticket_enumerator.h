#pragma once

// Counts a bet's winning tickets the slow, obvious way: write out real numbers for the
// bet and a real draw, list every ticket the bet holds and look each one up in the
// games' rules. It shares nothing with the engine, so the two can check each other.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kv::tests {

// Winning tickets per prize level (level 1 at index 0) and the number of tickets.
struct TicketTally {
    std::int32_t tickets = 0;
    std::vector<std::int32_t> levels;
};

struct SsqNumbers {
    std::vector<int> bankers;  // empty for a compound bet
    std::vector<int> drags;    // the red numbers of a compound bet
    std::vector<int> blues;
};
struct SsqDraw {
    std::vector<int> reds;
    int blue = 0;
};

struct QlcNumbers {
    std::vector<int> bankers;  // empty for a compound bet
    std::vector<int> drags;    // all numbers of a compound bet
};
struct QlcDraw {
    std::vector<int> basics;
    int special = 0;
};

// SSQ rules: the level an outcome wins, 0 for none.
inline int SsqLevel(int redHits, bool blueHit) {
    if (blueHit) {
        static constexpr std::array<int, 7> kWithBlue{6, 6, 6, 5, 4, 3, 1};
        return kWithBlue[redHits];
    }
    static constexpr std::array<int, 7> kWithoutBlue{0, 0, 0, 0, 5, 4, 2};
    return kWithoutBlue[redHits];
}

// QLC rules: the level an outcome wins, 0 for none.
inline int QlcLevel(int basicHits, bool specialHit) {
    switch (basicHits) {
        case 7:
            return 1;
        case 6:
            return specialHit ? 2 : 3;
        case 5:
            return specialHit ? 4 : 5;
        case 4:
            return specialHit ? 6 : 7;
        default:
            return 0;
    }
}

namespace detail {

// Calls visit(ticket) for every ticket made of all bankers plus `places` of the drags.
template <typename Visit>
void ForEachSelection(const std::vector<int>& bankers, const std::vector<int>& drags, int places,
                      Visit visit) {
    const int n = static_cast<int>(drags.size());
    if (places < 0 || places > n) {
        return;
    }
    std::vector<int> pick(places);
    for (int i = 0; i < places; ++i) {
        pick[i] = i;
    }
    std::vector<int> ticket(bankers);
    ticket.resize(bankers.size() + places);
    while (true) {
        for (int i = 0; i < places; ++i) {
            ticket[bankers.size() + i] = drags[pick[i]];
        }
        visit(ticket);
        int i = places - 1;
        while (i >= 0 && pick[i] == n - places + i) {
            --i;
        }
        if (i < 0) {
            return;
        }
        ++pick[i];
        for (int j = i + 1; j < places; ++j) {
            pick[j] = pick[j - 1] + 1;
        }
    }
}

inline std::array<bool, 128> Membership(const std::vector<int>& numbers) {
    std::array<bool, 128> in{};
    for (int number : numbers) {
        in[number] = true;
    }
    return in;
}

// Numbers lo, lo + 1, ... for `count` places.
inline std::vector<int> Run(int lo, int count) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(lo + i);
    }
    return numbers;
}

inline std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace detail

inline TicketTally TallySsqTickets(const SsqNumbers& bet, const SsqDraw& draw) {
    TicketTally tally{0, std::vector<std::int32_t>(6, 0)};
    const auto drawn = detail::Membership(draw.reds);
    const int places = 6 - static_cast<int>(bet.bankers.size());
    detail::ForEachSelection(bet.bankers, bet.drags, places, [&](const std::vector<int>& reds) {
        int redHits = 0;
        for (int red : reds) {
            redHits += drawn[red] ? 1 : 0;
        }
        for (int blue : bet.blues) {
            ++tally.tickets;
            if (const int level = SsqLevel(redHits, blue == draw.blue)) {
                ++tally.levels[level - 1];
            }
        }
    });
    return tally;
}

inline TicketTally TallyQlcTickets(const QlcNumbers& bet, const QlcDraw& draw) {
    TicketTally tally{0, std::vector<std::int32_t>(7, 0)};
    const auto drawn = detail::Membership(draw.basics);
    const int places = 7 - static_cast<int>(bet.bankers.size());
    detail::ForEachSelection(bet.bankers, bet.drags, places, [&](const std::vector<int>& numbers) {
        int basicHits = 0;
        bool specialHit = false;
        for (int number : numbers) {
            basicHits += drawn[number] ? 1 : 0;
            specialHit = specialHit || number == draw.special;
        }
        ++tally.tickets;
        if (const int level = QlcLevel(basicHits, specialHit)) {
            ++tally.levels[level - 1];
        }
    });
    return tally;
}

// Real numbers for a bet described by counts, drawn from pools of 1..redPool and
// 1..bluePool. Empty when no draw from those pools can give the counts.
struct SsqExample {
    SsqNumbers bet;
    SsqDraw draw;
};
inline std::optional<SsqExample> MakeSsqExample(int bankers, int bankerHits, int drags,
                                                int dragHits, int blues, int blueHit,
                                                int redPool = 33, int bluePool = 16) {
    const int redMisses = (bankers - bankerHits) + (drags - dragHits);
    if (bankerHits < 0 || dragHits < 0 || bankerHits > bankers || dragHits > drags ||
        bankerHits + dragHits > 6 || redMisses > redPool - 6 || blueHit < 0 || blueHit > 1 ||
        blueHit > blues || blues - blueHit > bluePool - 1) {
        return std::nullopt;
    }
    // Drawn reds are 1..6 and the drawn blue is 1; misses come from above.
    SsqExample example;
    example.draw = {detail::Run(1, 6), 1};
    const int missLo = 7;
    example.bet.bankers =
        detail::Joined(detail::Run(1, bankerHits), detail::Run(missLo, bankers - bankerHits));
    example.bet.drags =
        detail::Joined(detail::Run(1 + bankerHits, dragHits),
                       detail::Run(missLo + bankers - bankerHits, drags - dragHits));
    example.bet.blues = detail::Joined(detail::Run(1, blueHit), detail::Run(2, blues - blueHit));
    return example;
}

struct QlcExample {
    QlcNumbers bet;
    QlcDraw draw;
};
// The special number, when hit, is one of the drags.
inline std::optional<QlcExample> MakeQlcExample(int bankers, int bankerHits, int drags,
                                                int dragHits, int specialHit, int pool = 30) {
    const int misses = (bankers - bankerHits) + (drags - dragHits - specialHit);
    if (bankerHits < 0 || dragHits < 0 || specialHit < 0 || specialHit > 1 ||
        bankerHits > bankers || dragHits + specialHit > drags || bankerHits + dragHits > 7 ||
        misses > pool - 8) {
        return std::nullopt;
    }
    // Drawn basics are 1..7 and the special number is 8; misses come from 9 upward.
    QlcExample example;
    example.draw = {detail::Run(1, 7), 8};
    const int missLo = 9;
    example.bet.bankers =
        detail::Joined(detail::Run(1, bankerHits), detail::Run(missLo, bankers - bankerHits));
    example.bet.drags = detail::Joined(
        detail::Joined(detail::Run(1 + bankerHits, dragHits), detail::Run(8, specialHit)),
        detail::Run(missLo + bankers - bankerHits, drags - dragHits - specialHit));
    return example;
}

}  // namespace kv::tests
