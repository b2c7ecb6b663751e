/*
 * Cuts, counts and saves pixel grids, and turns a mismatch between two of them into a test failure
 * with pictures. ExpectSamePixels calls SamePixels, which returns at once on equality; otherwise
 * it collects the message, takes a file stem from ArtifactStem and saves both grids and the one
 * Difference builds. Grids lie row by row in px, so the loops that append pixels must run over y
 * outside and x inside.
 */
#include "tests/support/pixels.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// COLORREF keeps red in its lowest byte, so the channels are taken out singly: 0x000080FF prints
// as #FF8000.
std::string Hex(COLORREF c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// <build>/test-pixels/<suite>.<test>-<n>: one stem per failed comparison.
std::string ArtifactStem() {
    // Static, so the numbers run on across the whole process and two failures in one test get
    // different stems.
    static int counter = 0;
    // Null while no test is running; the plain name "pixels" is used then.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "pixels";
    // Parameterized tests have slashes in their names, which the path would take for folders.
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    std::filesystem::path dir(KV_TEST_PIXELS_DIR);
    // The overload with an error code does not throw for a folder that cannot be made, so the
    // comparison's own failure is still reported.
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return (dir / (name + "-" + std::to_string(++counter))).string();
}

// Same pixels faded, differing ones in magenta.
Pixels Difference(const Pixels& a, const Pixels& b) {
    // Large enough for both grids; a position that only one of them covers counts as different.
    Pixels out{std::max(a.width, b.width), std::max(a.height, b.height), {}};
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const bool inA = x < a.width && y < a.height;
            const bool inB = x < b.width && y < b.height;
            if (inA && inB && a.At(x, y) == b.At(x, y)) {
                const COLORREF c = a.At(x, y);
                // A quarter of each channel on top of 192: 0 becomes 192 and 255 stays 255.
                out.px.push_back(
                    RGB(192 + GetRValue(c) / 4, 192 + GetGValue(c) / 4, 192 + GetBValue(c) / 4));
            } else {
                out.px.push_back(RGB(255, 0, 255));
            }
        }
    }
    return out;
}

}  // namespace

// The rectangle must lie inside the grid, because At checks no bounds.
Pixels Pixels::Crop(int x, int y, int cx, int cy) const {
    Pixels out{cx, cy, {}};
    out.px.reserve(static_cast<size_t>(cx * cy));
    for (int row = y; row < y + cy; ++row) {
        for (int col = x; col < x + cx; ++col) {
            out.px.push_back(At(col, row));
        }
    }
    return out;
}

// Relies on px holding exactly width * height entries; an empty grid answers true.
bool Pixels::AllAre(COLORREF color) const {
    return Count(color) == width * height;
}

int Pixels::Count(COLORREF color) const {
    int n = 0;
    for (COLORREF c : px) {
        n += c == color ? 1 : 0;
    }
    return n;
}

bool Pixels::BorderIs(int thickness, COLORREF color) const {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With thickness 1 on a 4 x 3 grid only (1, 1) and (2, 1) are inside.
            const bool border =
                x < thickness || y < thickness || x >= width - thickness || y >= height - thickness;
            if (border && At(x, y) != color) {
                return false;
            }
        }
    }
    return true;
}

void Pixels::Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (COLORREF c : px) {
        // PPM wants three bytes in the order red, green, blue, while a COLORREF has four.
        out.put(static_cast<char>(GetRValue(c)));
        out.put(static_cast<char>(GetGValue(c)));
        out.put(static_cast<char>(GetBValue(c)));
    }
}

void PrintTo(const Pixels& pixels, std::ostream* os) {
    *os << pixels.width << " x " << pixels.height << " pixels";
}

::testing::AssertionResult SamePixels(const Pixels& actual, const Pixels& expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream why;
    if (actual.width != expected.width || actual.height != expected.height) {
        why << "the sizes differ: actual " << actual.width << " x " << actual.height
            << ", expected " << expected.width << " x " << expected.height << "\n";
    }
    int differing = 0;
    bool first = true;
    // Stays within the area both grids share, so At is in range for each; the line about sizes
    // covers the rest.
    for (int y = 0; y < std::min(actual.height, expected.height); ++y) {
        for (int x = 0; x < std::min(actual.width, expected.width); ++x) {
            if (actual.At(x, y) == expected.At(x, y)) {
                continue;
            }
            if (first) {
                why << "first differing pixel at (" << x << ", " << y << "): actual "
                    << Hex(actual.At(x, y)) << ", expected " << Hex(expected.At(x, y)) << "\n";
                first = false;
            }
            ++differing;
        }
    }
    why << differing << " of " << actual.width * actual.height << " pixels differ";
    const std::string stem = ArtifactStem();
    actual.Save(stem + "-actual.ppm");
    expected.Save(stem + "-expected.ppm");
    Difference(actual, expected).Save(stem + "-difference.ppm");
    why << "\npictures: " << stem << "-{actual,expected,difference}.ppm";
    return ::testing::AssertionFailure() << why.str();
}

bool ExpectSamePixels(const Pixels& actual, const Pixels& expected, std::source_location where) {
    ::testing::AssertionResult same = SamePixels(actual, expected);
    if (!same) {
        // Reports the line captured by the default argument in the declaration, not this one. The
        // test runs on, and the returned bool lets the caller stop.
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << same.message();
    }
    return static_cast<bool>(same);
}
