// The numbers picked on one ball grid, and what a click on a number does to
// them: it takes or drops the number, or, where numbers are taken in two
// roles (bankers and drags, a draw's basic and special numbers), moves it
// through the first role, the second and off again. Each role holds at most
// so many numbers; a click that would pass that says so instead.
#pragma once

#include <cstdint>
#include <vector>

namespace kv::app {

enum class Pick : std::uint8_t { Off, First, Second };

enum class PickRefusal { None, FirstFull, SecondFull, BothFull };

class BallPicks {
public:
    // Numbers lo to hi; with twoRoles a number is taken first in the first
    // role. A limit of 0 leaves the role out.
    BallPicks(int lo, int hi, bool twoRoles, int firstMost, int secondMost);

    int Lo() const { return lo_; }
    int Hi() const { return hi_; }
    bool TwoRoles() const { return twoRoles_; }
    Pick At(int number) const;

    // One click on number; answers what stopped it, if anything.
    PickRefusal Cycle(int number);

    // The numbers in a role, in rising order.
    std::vector<std::int32_t> Numbers(Pick role) const;
    // Puts back exactly these numbers; those out of range are left out.
    void Assign(const std::vector<std::int32_t>& first, const std::vector<std::int32_t>& second);
    void SetLimits(int firstMost, int secondMost);

private:
    int Count(Pick role) const;
    bool Room(Pick role) const;

    int lo_;
    int hi_;
    bool twoRoles_;
    int firstMost_;
    int secondMost_;
    std::vector<Pick> picks_;
};

}  // namespace kv::app
