// A region as bands of rows: each band a run of rows sharing the same spans.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/win/types.h"

namespace kv::draw {

class RegionData {
public:
    using Span = std::pair<LONG, LONG>;  // [first, second)
    struct Band {
        LONG top = 0;
        LONG bottom = 0;
        std::vector<Span> spans;
    };

    RegionData() = default;
    static RegionData FromRect(const RECT& rc);
    static RegionData FromRects(std::span<const RECT> rects);
    // Rows of spans, one per row starting at top (rows may be empty).
    static RegionData FromRows(LONG top, const std::vector<Span>& rows);
    static RegionData Combine(const RegionData& a, const RegionData& b, int mode);

    bool Empty() const { return bands_.empty(); }
    bool Contains(LONG x, LONG y) const;
    bool Intersects(const RECT& rc) const;
    RECT Box() const;
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Kind() const;
    std::vector<RECT> Rects() const;
    void Offset(LONG dx, LONG dy);
    bool operator==(const RegionData& other) const;

private:
    void AppendBand(LONG top, LONG bottom, std::vector<Span> spans);
    const std::vector<Span>* SpansAt(LONG y, size_t& hint) const;

    std::vector<Band> bands_;
};

}  // namespace kv::draw
