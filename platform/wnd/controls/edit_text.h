// The text of a single-line edit and what the keys and the mouse do to it,
// without a window: characters, the selection between an anchor and the
// caret, and the limit on the length. Positions count characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kv::wnd::controls {

class EditText {
public:
    // The longest text an edit takes when no limit was set.
    static constexpr std::size_t kDefaultLimit = 30000;
    static constexpr std::size_t kNoLimit = 0x7FFFFFFE;

    void Assign(std::string_view utf8);
    std::string Utf8() const;
    std::string SelectedUtf8() const;
    const std::u32string& Chars() const { return chars_; }
    std::size_t Size() const { return chars_.size(); }

    std::size_t Caret() const { return caret_; }
    std::size_t Anchor() const { return anchor_; }
    std::size_t SelStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    std::size_t SelEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool HasSelection() const { return anchor_ != caret_; }

    // From anchor to caret, each cut to the text; a negative anchor selects
    // nothing and leaves the caret, an end of -1 means the end of the text.
    void Select(long anchor, long caret);
    // The caret goes to pos; extend keeps the anchor, otherwise it follows.
    void MoveCaret(std::size_t pos, bool extend);
    std::size_t PreviousWordStart(std::size_t pos) const;
    std::size_t NextWordStart(std::size_t pos) const;
    // The word round pos (a run of characters that are not blanks).
    void SelectWord(std::size_t pos);

    // Replaces the selection with text, cut at its first line break and to
    // what the limit leaves room for. False when some of it had no room.
    bool ReplaceSelection(std::string_view utf8);
    // Removes the selection, or the character before (back) or after the
    // caret when nothing is selected. False when there was nothing to remove.
    bool Erase(bool back);

    std::size_t Limit() const { return limit_; }
    void SetLimit(std::size_t limit) { limit_ = limit == 0 ? kNoLimit : limit; }

private:
    std::u32string chars_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    std::size_t limit_ = kDefaultLimit;
};

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view chars);

}  // namespace kv::wnd::controls
