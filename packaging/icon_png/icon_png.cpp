// Writes one image of an icon file as a PNG, for the desktop's icon theme:
//
//   icon-png ICON.ico SIZE OUT.png
//
// The image of SIZE x SIZE pixels is taken as it is: an image stored as PNG
// is copied, a 32-bit image keeps its alpha channel (or takes its AND mask
// when it has none). Standard C++ only, so the packaging needs nothing more.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Ends the program with status 1, so code after a failed check never runs and callers need no
// error path.
[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "icon-png: " << message << "\n";
    std::exit(1);
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("cannot read " + path);
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The flush pushes buffered bytes out before the state is tested; without it a late write
    // error, such as a full disk, would go unnoticed.
    if (!out.flush()) {
        Fail("cannot write " + path);
    }
}

// Reads a little-endian number of up to 4 bytes, taking the highest byte first: 0x10 0x27 becomes
// 0x2710, or 10000. Running past the end of the file ends the program.
std::uint32_t Le(const Bytes& b, std::size_t at, int width) {
    if (at + static_cast<std::size_t>(width) > b.size()) {
        Fail("the icon file is cut short");
    }
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

// PNG lengths, sizes and checksums are big-endian, unlike the fields of the icon file.
void PutBe32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

// The CRC-32 that PNG asks for, one table step per byte. The table is built on the first call and
// kept; the register starts inverted and is inverted again at the end.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// The length counts the data alone, while the checksum covers type and data, hence start is taken
// after the length. Only 4 of the 5 characters go out, as the last is the string's terminator.
void PutChunk(Bytes& png, const char (&type)[5], const Bytes& data) {
    PutBe32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBe32(png, Crc32(png.data() + start, png.size() - start));
}

// A zlib stream of stored blocks: an icon is a few kilobytes, so there is
// nothing worth compressing and no need for a compressor.
Bytes StoredZlib(const Bytes& raw) {
    Bytes z = {0x78, 0x01};
    std::size_t at = 0;
    // The body runs at least once, so that even empty input gets the final block a valid stream
    // needs.
    do {
        // A stored block gives its length in 16 bits, so 65535 bytes is the most it can hold. A
        // 256 x 256 image has 256 * 1025 = 262400 raw bytes and takes five blocks, the last one of
        // 260 bytes.
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        // The length is repeated with its bits inverted, as the format requires for stored blocks.
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 over the raw bytes, not over the block headers. Reducing at each step keeps both
    // sums below 65521, so b fits the upper 16 bits.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBe32(z, (b << 16) | a);
    return z;
}

// rgba: rows top-down, four bytes a pixel, straight alpha.
Bytes EncodePng(int size, const Bytes& rgba) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBe32(header, static_cast<std::uint32_t>(size));
    PutBe32(header, static_cast<std::uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    PutChunk(png, "IHDR", header);
    Bytes raw;
    // A row's bytes without the filter byte that PNG wants in front of each row.
    const std::size_t stride = static_cast<std::size_t>(size) * 4;
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), rgba.begin() + static_cast<std::ptrdiff_t>(y * stride),
                   rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
    }
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}

// A 32-bit device-independent bitmap as icons store it: bottom-up BGRA rows
// over twice the height, then the 1-bit AND mask.
Bytes DecodeBitmap32(const Bytes& file, std::size_t at, std::size_t bytes, int size) {
    // The header's first field is its own length, which is where the pixels start.
    const std::uint32_t headerSize = Le(file, at, 4);
    const int width = static_cast<int>(Le(file, at + 4, 4));
    const int height = static_cast<int>(Le(file, at + 8, 4));
    const unsigned bits = Le(file, at + 14, 2);
    const std::uint32_t compression = Le(file, at + 16, 4);
    // The stored height covers the colour rows and the mask rows together, so a 48-pixel image
    // says 96.
    if (width != size || height != 2 * size) {
        Fail("the image's header does not match its directory entry");
    }
    if (bits != 32 || compression != 0) {
        Fail("only 32-bit uncompressed icon images are handled (this one has " +
             std::to_string(bits) + " bits)");
    }
    const std::size_t pixels = at + headerSize;
    const std::size_t colourBytes = static_cast<std::size_t>(size) * size * 4;
    // Mask rows hold one bit per pixel, padded to a multiple of 4 bytes: 16 pixels take 4 bytes,
    // 48 take 8.
    const std::size_t maskStride = static_cast<std::size_t>((size + 31) / 32 * 4);
    // Has to come before the loops, which index the file without checking bounds.
    if (headerSize + colourBytes + maskStride * size > bytes || at + bytes > file.size()) {
        Fail("the icon file is cut short");
    }
    Bytes rgba(colourBytes);
    bool anyAlpha = false;
    for (int y = 0; y < size; ++y) {
        // Row 0 of the output is the last one stored, so the image is turned upright here.
        const std::size_t row = pixels + static_cast<std::size_t>(size - 1 - y) * size * 4;
        for (int x = 0; x < size; ++x) {
            const std::uint8_t* bgra = &file[row + static_cast<std::size_t>(x) * 4];
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            out[0] = bgra[2];
            out[1] = bgra[1];
            out[2] = bgra[0];
            out[3] = bgra[3];
            anyAlpha = anyAlpha || bgra[3] != 0;
        }
    }
    // With every alpha byte 0 the image would be wholly invisible, so opacity comes from the mask
    // instead. Its rows are bottom-up too, the leftmost pixel is the highest bit, and a set bit
    // means transparent.
    if (!anyAlpha) {
        const std::size_t mask = pixels + colourBytes;
        for (int y = 0; y < size; ++y) {
            const std::size_t row = mask + static_cast<std::size_t>(size - 1 - y) * maskStride;
            for (int x = 0; x < size; ++x) {
                const bool transparent = (file[row + x / 8] & (0x80 >> (x % 8))) != 0;
                rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = transparent ? 0 : 255;
            }
        }
    }
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        Fail("usage: icon-png ICON.ico SIZE OUT.png");
    }
    const Bytes file = ReadFile(argv[1]);
    const int size = std::atoi(argv[2]);
    // Text that does not start with a number gives 0 from atoi and is turned away here as well.
    if (size <= 0 || size > 256) {
        Fail(std::string("not an icon size: ") + argv[2]);
    }
    // An icon file starts with a zero word and then type 1.
    if (Le(file, 0, 2) != 0 || Le(file, 2, 2) != 1) {
        Fail(std::string(argv[1]) + " is not an icon file");
    }
    const unsigned count = Le(file, 4, 2);
    for (unsigned i = 0; i < count; ++i) {
        // The directory has a 6-byte header and 16 bytes per entry, so entry 2 starts at byte 38.
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        // Sizes of 256 are stored as 0.
        const int width = file.at(entry) == 0 ? 256 : file.at(entry);
        const int height = file.at(entry + 1) == 0 ? 256 : file.at(entry + 1);
        if (width != size || height != size) {
            continue;
        }
        const std::size_t bytes = Le(file, entry + 8, 4);
        const std::size_t at = Le(file, entry + 12, 4);
        static const std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G'};
        // The range and length tests come first, since the comparison reads 4 bytes at that
        // offset. Data that fails any of the tests goes to DecodeBitmap32, which checks the range
        // itself.
        if (at + bytes <= file.size() && bytes >= 4 &&
            std::equal(pngSignature, pngSignature + 4,
                       file.begin() + static_cast<std::ptrdiff_t>(at))) {
            WriteFile(argv[3], Bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
                                     file.begin() + static_cast<std::ptrdiff_t>(at + bytes)));
        } else {
            WriteFile(argv[3], EncodePng(size, DecodeBitmap32(file, at, bytes, size)));
        }
        // The first entry of the wanted size decides; later ones of the same size are not looked
        // at.
        return 0;
    }
    Fail(std::string(argv[1]) + " has no " + argv[2] + " x " + argv[2] + " image");
}
