/*
 * Both functions walk a caption once, copying bytes and replacing two-byte marks. The i + 1 test
 * keeps a "%" at the very end as plain text.
 */
#include "skin/caption_text.h"

namespace kv::skin {

std::string ExpandCaption(std::string_view caption, std::string_view lineBreak) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '%' && i + 1 < caption.size()) {
            if (caption[i + 1] == 's') {
                out += lineBreak;
                ++i;
                continue;
            }
            // Consuming both signs keeps a following "s" as text: "5%%s" gives "5%s", not a line
            // break.
            if (caption[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += caption[i];
    }
    return out;
}

}  // namespace kv::skin

namespace kv::skin {

std::string CaptionOnOneLine(std::string_view caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '%' && i + 1 < caption.size() && caption[i + 1] == 's') {
            out += ' ';
            ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

}  // namespace kv::skin
