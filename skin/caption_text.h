// Button captions mark their line breaks with "%s" and a literal percent
// sign with "%%".
#pragma once

#include <string>
#include <string_view>

namespace kv::skin {

// Each "%s" becomes `lineBreak` and "%%" one "%"; any other "%" is kept as
// it stands, so a caption can never act as a format string.
std::string ExpandCaption(std::string_view caption, std::string_view lineBreak);

}  // namespace kv::skin

namespace kv::skin {

// Each "%s" becomes one space: the caption as one line, for its tooltip.
std::string CaptionOnOneLine(std::string_view caption);

}  // namespace kv::skin
