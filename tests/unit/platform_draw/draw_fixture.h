// A white surface with a DC on it, and pictures of its pixels as text.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "platform/draw/gdi.h"

inline bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != 0;
}
inline void PrintTo(const RECT& rc, std::ostream* os) {
    *os << "{" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << "}";
}

namespace kv::draw::tests {

// One character per pixel: '.' for white, '#' for black, others as mapped,
// '?' for any colour not in the map. Rows end with '\n'.
inline std::string Picture(const Surface& s, RECT area, std::map<COLORREF, char> legend = {}) {
    legend.emplace(RGB(255, 255, 255), '.');
    legend.emplace(RGB(0, 0, 0), '#');
    std::string out;
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            auto found = legend.find(s.Pixel(x, y));
            out += found == legend.end() ? '?' : found->second;
        }
        out += '\n';
    }
    return out;
}

class SurfaceTest : public ::testing::Test {
protected:
    explicit SurfaceTest(int width = 32, int height = 24)
        : surface_(std::make_shared<Surface>(width, height)) {
        surface_->Fill(RGB(255, 255, 255));
        dc_ = CreateSurfaceDC(surface_, POINT{0, 0}, nullptr);
    }
    ~SurfaceTest() override { DeleteDC(dc_); }

    std::string Picture(RECT area, std::map<COLORREF, char> legend = {}) const {
        return tests::Picture(*surface_, area, std::move(legend));
    }
    int CountPixels(COLORREF color) const {
        int n = 0;
        for (int y = 0; y < surface_->Height(); ++y) {
            for (int x = 0; x < surface_->Width(); ++x) {
                n += surface_->Pixel(x, y) == color;
            }
        }
        return n;
    }

    std::shared_ptr<Surface> surface_;
    HDC dc_ = nullptr;
};

}  // namespace kv::draw::tests
