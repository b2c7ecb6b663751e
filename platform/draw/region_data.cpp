/*
 * Does set arithmetic on regions stored as bands of rows, each with a list of half-open x spans.
 * Bands run top to bottom and spans left to right, without overlap, and neighbours that touch and
 * match are merged. Every set of pixels therefore has just one stored form, which Kind and
 * operator== depend on. Combine slices both regions at all their band edges, CombineSpans does the
 * same with the x edges inside a slice, and AppendBand merges the results back together.
 */
#include "platform/draw/internal/region_data.h"

#include <algorithm>

#include "platform/win/constants.h"

namespace kv::draw {
namespace {

using Span = RegionData::Span;

bool Keep(int mode, bool inA, bool inB) {
    switch (mode) {
        case RGN_AND:
            return inA && inB;
        case RGN_OR:
            return inA || inB;
        case RGN_XOR:
            return inA != inB;
        case RGN_DIFF:
            return inA && !inB;
        default:
            return inA;
    }
}

// Spans must be sorted: the search gives up at the first one that starts beyond x.
bool Inside(const std::vector<Span>& spans, LONG x) {
    for (const Span& s : spans) {
        if (x < s.first) {
            return false;
        }
        if (x < s.second) {
            return true;
        }
    }
    return false;
}

// Between two neighbouring edges membership cannot change, so testing the left end decides the
// whole piece. For {0,10} and {5,15} the edges are 0, 5, 10, 15: RGN_XOR keeps {0,5} and {10,15},
// while RGN_OR keeps all three pieces and joins them into {0,15}.
std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, int mode) {
    std::vector<LONG> xs;
    for (const Span& s : a) {
        xs.push_back(s.first), xs.push_back(s.second);
    }
    for (const Span& s : b) {
        xs.push_back(s.first), xs.push_back(s.second);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Span> out;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        if (!Keep(mode, Inside(a, xs[i]), Inside(b, xs[i]))) {
            continue;
        }
        // Joining touching pieces keeps the stored form unique.
        if (!out.empty() && out.back().second == xs[i]) {
            out.back().second = xs[i + 1];
        } else {
            out.emplace_back(xs[i], xs[i + 1]);
        }
    }
    return out;
}

}  // namespace

RegionData RegionData::FromRect(const RECT& rc) {
    RegionData r;
    if (rc.left < rc.right && rc.top < rc.bottom) {
        r.bands_.push_back({rc.top, rc.bottom, {{rc.left, rc.right}}});
    }
    return r;
}

RegionData RegionData::FromRects(std::span<const RECT> rects) {
    RegionData r;
    for (const RECT& rc : rects) {
        r = Combine(r, FromRect(rc), RGN_OR);
    }
    return r;
}

RegionData RegionData::FromRows(LONG top, const std::vector<Span>& rows) {
    RegionData r;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A skipped empty row leaves a gap, so the rows above and below it stay separate bands.
        if (rows[i].first < rows[i].second) {
            LONG y = top + static_cast<LONG>(i);
            r.AppendBand(y, y + 1, {rows[i]});
        }
    }
    return r;
}

// Bands must be added from top to bottom, since only the last one is looked at for merging. Empty
// spans are refused, so every stored band has at least one.
void RegionData::AppendBand(LONG top, LONG bottom, std::vector<Span> spans) {
    if (spans.empty() || top >= bottom) {
        return;
    }
    if (!bands_.empty() && bands_.back().bottom == top && bands_.back().spans == spans) {
        bands_.back().bottom = bottom;
        return;
    }
    bands_.push_back({top, bottom, std::move(spans)});
}

// The hint only moves forward, so one hint must be used with rising y. This lets Combine walk each
// band list once. Null means y lies in a gap or outside the bands; otherwise the pointer is into
// this region's own storage.
const std::vector<Span>* RegionData::SpansAt(LONG y, size_t& hint) const {
    while (hint < bands_.size() && bands_[hint].bottom <= y) {
        ++hint;
    }
    if (hint < bands_.size() && bands_[hint].top <= y) {
        return &bands_[hint].spans;
    }
    return nullptr;
}

RegionData RegionData::Combine(const RegionData& a, const RegionData& b, int mode) {
    if (mode == RGN_COPY) {
        return a;
    }
    std::vector<LONG> ys;
    for (const Band& band : a.bands_) {
        ys.push_back(band.top), ys.push_back(band.bottom);
    }
    for (const Band& band : b.bands_) {
        ys.push_back(band.top), ys.push_back(band.bottom);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    static const std::vector<Span> none;
    RegionData out;
    size_t hintA = 0, hintB = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const std::vector<Span>* sa = a.SpansAt(ys[i], hintA);
        const std::vector<Span>* sb = b.SpansAt(ys[i], hintB);
        // A region without spans here takes part as an empty list. Rows 0 to 10 joined with rows 5
        // to 15 of the same width give three equal slices, which AppendBand folds into one band 0
        // to 15.
        out.AppendBand(ys[i], ys[i + 1], CombineSpans(sa ? *sa : none, sb ? *sb : none, mode));
    }
    return out;
}

bool RegionData::Contains(LONG x, LONG y) const {
    for (const Band& band : bands_) {
        if (y < band.top) {
            return false;
        }
        if (y < band.bottom) {
            return Inside(band.spans, x);
        }
    }
    return false;
}

bool RegionData::Intersects(const RECT& rc) const {
    return !Combine(*this, FromRect(rc), RGN_AND).Empty();
}

RECT RegionData::Box() const {
    if (bands_.empty()) {
        return RECT{};
    }
    // The ends of the band list give top and bottom, but any band may reach furthest left or
    // right, so all are visited. front() and back() rely on no band being empty.
    RECT box{bands_.front().spans.front().first, bands_.front().top,
             bands_.front().spans.back().second, bands_.back().bottom};
    for (const Band& band : bands_) {
        box.left = std::min(box.left, band.spans.front().first);
        box.right = std::max(box.right, band.spans.back().second);
    }
    return box;
}

int RegionData::Kind() const {
    if (bands_.empty()) {
        return NULLREGION;
    }
    // Merging makes this test enough: a rectangle put together from many pieces still ends as one
    // band with one span.
    return bands_.size() == 1 && bands_[0].spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

std::vector<RECT> RegionData::Rects() const {
    std::vector<RECT> out;
    for (const Band& band : bands_) {
        for (const Span& s : band.spans) {
            out.push_back(RECT{s.first, band.top, s.second, band.bottom});
        }
    }
    return out;
}

// Moving everything by the same amount keeps order and gaps, so nothing needs merging again.
void RegionData::Offset(LONG dx, LONG dy) {
    for (Band& band : bands_) {
        band.top += dy, band.bottom += dy;
        for (Span& s : band.spans) {
            s.first += dx, s.second += dx;
        }
    }
}

bool RegionData::operator==(const RegionData& other) const {
    if (bands_.size() != other.bands_.size()) {
        return false;
    }
    for (size_t i = 0; i < bands_.size(); ++i) {
        const Band& x = bands_[i];
        const Band& y = other.bands_[i];
        if (x.top != y.top || x.bottom != y.bottom || x.spans != y.spans) {
            return false;
        }
    }
    return true;
}

}  // namespace kv::draw
