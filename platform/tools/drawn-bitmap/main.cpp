// drawn-bitmap: writes a BMP file again in the form the drawing level reads
// straight from memory (ResourceModule::FindDrawnBitmap): 32 bits a pixel,
// rows top down, the pixels 16-byte aligned from the file's start. The
// pixels are the level's own decoding of the file, so a bitmap drawn from
// either form looks the same.
//
//   drawn-bitmap INPUT.bmp OUTPUT.bmp
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/draw/image.h"
#include "platform/draw/surface.h"

namespace {

// Header bytes before the pixels: the file and info headers, padded.
constexpr std::uint32_t kPixelsAt = 64;

void Put16(std::vector<std::uint8_t>& out, size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::vector<std::uint8_t>& out, size_t at, std::uint32_t v) {
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}

std::vector<std::uint8_t> Encode(const kv::draw::Surface& pixels) {
    const int width = pixels.Width();
    const int height = pixels.Height();
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> out(kPixelsAt + rowBytes * static_cast<size_t>(height));
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    Put32(out, 10, kPixelsAt);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<std::uint32_t>(width));
    Put32(out, 22, static_cast<std::uint32_t>(-height));  // top down
    Put16(out, 26, 1);
    Put16(out, 28, 32);
    Put32(out, 34, static_cast<std::uint32_t>(rowBytes * static_cast<size_t>(height)));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(pixels.Data()) +
                          static_cast<ptrdiff_t>(y) * pixels.Stride();
        for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
            // Blue, green, red, then the word's top byte as 0.
            std::uint32_t word;
            std::memcpy(&word, row + x * 4, 4);
            Put32(out, kPixelsAt + static_cast<size_t>(y) * rowBytes + x * 4, word & 0xFFFFFF);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: drawn-bitmap INPUT.bmp OUTPUT.bmp\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    HBITMAP bitmap = kv::draw::DecodeBitmap(file);
    if (!in || !bitmap) {
        std::cerr << "drawn-bitmap: cannot read the bitmap " << argv[1] << "\n";
        return 1;
    }
    const std::vector<std::uint8_t> out = Encode(*kv::draw::BitmapSurface(bitmap));
    ::DeleteObject(bitmap);
    std::ofstream file_out(argv[2], std::ios::binary);
    file_out.write(reinterpret_cast<const char*>(out.data()),
                   static_cast<std::streamsize>(out.size()));
    if (!file_out.flush()) {
        std::cerr << "drawn-bitmap: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
