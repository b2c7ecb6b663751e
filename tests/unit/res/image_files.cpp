#include "tests/unit/res/image_files.h"

#include <cstdlib>

namespace kv::tests {

namespace {

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return U16(b, at) | (U16(b, at + 2) << 16);
}

}  // namespace

std::optional<BmpFile> BmpFile::Parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || U32(bytes, 14) < 40) {
        return std::nullopt;
    }
    BmpFile file;
    file.bytes_ = bytes;
    file.width_ = static_cast<std::int32_t>(U32(bytes, 18));
    const auto height = static_cast<std::int32_t>(U32(bytes, 22));
    file.bottomUp_ = height > 0;
    file.height_ = std::abs(height);
    file.bitsPerPixel_ = static_cast<int>(U16(bytes, 28));
    file.compression_ = U32(bytes, 30);
    file.pixelOffset_ = U32(bytes, 10);
    file.stride_ = (static_cast<std::size_t>(file.width_) * file.bitsPerPixel_ + 31) / 32 * 4;
    if ((file.bitsPerPixel_ == 24 || file.bitsPerPixel_ == 32) &&
        file.pixelOffset_ + file.stride_ * file.height_ > bytes.size()) {
        return std::nullopt;
    }
    return file;
}

Rgb BmpFile::Pixel(int x, int y) const {
    const std::size_t row = bottomUp_ ? height_ - 1 - y : y;
    const std::size_t at =
        pixelOffset_ + row * stride_ +
        static_cast<std::size_t>(x) * static_cast<std::size_t>(bitsPerPixel_ / 8);
    return {bytes_[at + 2], bytes_[at + 1], bytes_[at]};
}

std::optional<IconImage> ParseIconFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 22 || U16(bytes, 0) != 0) {
        return std::nullopt;
    }
    IconImage image;
    image.type = static_cast<int>(U16(bytes, 2));
    image.count = static_cast<int>(U16(bytes, 4));
    // The directory entry has one byte per dimension, in which 0 means 256.
    image.width = bytes[6] == 0 ? 256 : bytes[6];
    image.height = bytes[7] == 0 ? 256 : bytes[7];
    if (image.type == 2) {
        image.hotX = static_cast<int>(U16(bytes, 10));
        image.hotY = static_cast<int>(U16(bytes, 12));
    }
    const std::size_t size = U32(bytes, 14);
    const std::size_t offset = U32(bytes, 18);
    if (offset + size > bytes.size() || size < 40) {
        return std::nullopt;
    }
    image.bitsPerPixel = static_cast<int>(U16(bytes, offset + 14));
    return image;
}

}  // namespace kv::tests
