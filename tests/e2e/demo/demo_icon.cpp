/*
 * Assembles an icon file in memory and has the drawing layer decode it. Put16 and Put32 append
 * little-endian values, so the order of the calls in IconFile is the file layout itself.
 */
#include "tests/e2e/demo/demo_icon.h"

#include <vector>

#include "platform/draw/image.h"

namespace kv::demo {
namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// An ICO file with one 32-bit image: directory, bitmap header, colour rows
// from the bottom up, and an all-clear mask.
std::vector<std::uint8_t> IconFile() {
    constexpr int kSize = 16;
    constexpr std::uint32_t kPixels = kSize * kSize * 4;
    // One bit per pixel: 16 pixels take 2 bytes, padded to 4 per row, so 16 rows give 64.
    constexpr std::uint32_t kMask = kSize * 4;
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, 1);
    out.insert(out.end(), {kSize, kSize, 0, 0});
    Put16(out, 1);
    Put16(out, 32);
    // The image takes 40 + 1024 + 64 = 1128 bytes and starts at 22, after the 6-byte header and
    // one 16-byte entry.
    Put32(out, 40 + kPixels + kMask);
    Put32(out, 22);
    Put32(out, 40);
    Put32(out, kSize);
    // The height counts colour rows and mask rows together, hence 32.
    Put32(out, 2 * kSize);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, kPixels + kMask);
    for (int i = 0; i < 4; ++i) {
        Put32(out, 0);
    }
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; ++x) {
            const bool rim = x < 2 || y < 2 || x >= kSize - 2 || y >= kSize - 2;
            Put32(out, rim ? kIconRim : kIconFill);  // little-endian ARGB is BGRA
        }
    }
    out.insert(out.end(), kMask, 0);
    return out;
}

}  // namespace

HICON CreateDemoIcon() {
    static const std::vector<std::uint8_t> file = IconFile();
    return kv::draw::DecodeIcon(file, 16);
}

}  // namespace kv::demo
