// The image files of res/, embedded at build time by tools/embed, 16-byte
// aligned.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kv {

// The bytes of the file at this path under res/ (e.g. "bitmaps/logo.bmp");
// empty when no such file was embedded.
std::span<const std::uint8_t> EmbeddedFile(std::string_view path);

// The bitmap file at this path in the form drawing reads where it lies (see
// kv::res::ResourceModule::FindDrawnBitmap); empty for any other path.
std::span<const std::uint8_t> EmbeddedDrawnFile(std::string_view path);

}  // namespace kv
