#include "platform/wnd/controls/edit_text.h"

#include <algorithm>

namespace kv::wnd::controls {
namespace {

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (c >= 0x80 && c < 0xC0) {
            len = 1;  // a stray continuation byte stands for itself
        }
        if (i + len > utf8.size()) {
            len = 1;
        }
        char32_t cp = len == 1 ? c : (c & (0x7F >> len));
        for (std::size_t k = 1; k < len; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

void EditText::Assign(std::string_view utf8) {
    chars_ = DecodeUtf8(utf8);
    anchor_ = caret_ = 0;
}

std::string EditText::Utf8() const {
    return EncodeUtf8(chars_);
}

std::string EditText::SelectedUtf8() const {
    return EncodeUtf8(std::u32string_view(chars_).substr(SelStart(), SelEnd() - SelStart()));
}

void EditText::Select(long anchor, long caret) {
    const auto size = static_cast<long>(chars_.size());
    if (anchor < 0) {
        anchor_ = caret_;
        return;
    }
    if (caret < 0) {
        caret = size;
    }
    anchor_ = static_cast<std::size_t>(std::min(anchor, size));
    caret_ = static_cast<std::size_t>(std::min(caret, size));
}

void EditText::MoveCaret(std::size_t pos, bool extend) {
    caret_ = std::min(pos, chars_.size());
    if (!extend) {
        anchor_ = caret_;
    }
}

std::size_t EditText::PreviousWordStart(std::size_t pos) const {
    while (pos > 0 && IsBlank(chars_[pos - 1])) {
        --pos;
    }
    while (pos > 0 && !IsBlank(chars_[pos - 1])) {
        --pos;
    }
    return pos;
}

std::size_t EditText::NextWordStart(std::size_t pos) const {
    while (pos < chars_.size() && !IsBlank(chars_[pos])) {
        ++pos;
    }
    while (pos < chars_.size() && IsBlank(chars_[pos])) {
        ++pos;
    }
    return pos;
}

void EditText::SelectWord(std::size_t pos) {
    pos = std::min(pos, chars_.size());
    std::size_t start = pos;
    std::size_t end = pos;
    while (start > 0 && !IsBlank(chars_[start - 1])) {
        --start;
    }
    while (end < chars_.size() && !IsBlank(chars_[end])) {
        ++end;
    }
    anchor_ = start;
    caret_ = end;
}

bool EditText::ReplaceSelection(std::string_view utf8) {
    std::u32string insert = DecodeUtf8(utf8);
    const auto lineEnd = insert.find_first_of(U"\r\n");
    if (lineEnd != std::u32string::npos) {
        insert.resize(lineEnd);
    }
    const std::size_t kept = chars_.size() - (SelEnd() - SelStart());
    const std::size_t room = limit_ > kept ? limit_ - kept : 0;
    const bool fits = insert.size() <= room;
    if (!fits) {
        insert.resize(room);
    }
    const std::size_t start = SelStart();
    chars_.replace(start, SelEnd() - start, insert);
    anchor_ = caret_ = start + insert.size();
    return fits;
}

bool EditText::Erase(bool back) {
    if (!HasSelection()) {
        if (back ? caret_ == 0 : caret_ >= chars_.size()) {
            return false;
        }
        if (back) {
            --anchor_;
        } else {
            ++anchor_;
        }
    }
    const std::size_t start = SelStart();
    chars_.erase(start, SelEnd() - start);
    anchor_ = caret_ = start;
    return true;
}

}  // namespace kv::wnd::controls
