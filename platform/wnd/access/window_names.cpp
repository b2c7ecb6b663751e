/*
 * Finds the words a reader speaks for a window. NameOf tries the sources in turn and stops at the
 * first that is not empty: the resource string, the window's own text, the label before it, the
 * tooltip. A resource string may hold marks such as "{1}" that pull in the text of a later
 * sibling. SiblingsReading follows those marks backwards, so that a text already spoken with
 * another control can be left out of the tree. All of this depends on the order of the parent's
 * children.
 */
#include "platform/wnd/access/window_names.h"

#include <algorithm>
#include <optional>

#include "platform/draw/rect_ops.h"
#include "platform/res/resource_module.h"
#include "platform/wnd/access/window_kinds.h"
#include "platform/wnd/controls/control_support.h"
#include "platform/wnd/controls/tool_tip_tools.h"
#include "platform/wnd/core/state.h"

namespace kv::wnd::access {

namespace {

using kv::host::AccessibleRole;

// "&Open" reads "Open"; "&&" is a plain "&".
std::string WithoutMnemonic(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The mark is skipped and the character after it is copied unseen, which is how "A&&B"
        // keeps one "&". A mark at the very end has nothing to announce and stays.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

// A label "购买情况：" names what follows it without its colon.
std::string WithoutTrailingColon(std::string text) {
    // Spaces come last, so "Total :" loses its colon first and then the space before it. The
    // endings are strings because the full-width colon takes more than one byte.
    for (const std::string colon : {"：", ":", " "}) {
        while (text.size() >= colon.size() &&
               text.compare(text.size() - colon.size(), colon.size(), colon) == 0) {
            text.erase(text.size() - colon.size());
        }
    }
    return text;
}

bool LoadName(unsigned id, std::string& text) {
    const kv::res::ResourceModule* module = kv::res::GetResourceModule();
    // Id 0 means the window has no name string. The id and the module are checked before the
    // lookup, so text stays unchanged when either is missing.
    return id && module && module->FindString(id, text);
}

// The sibling k places after w in tab order, or null.
const Window* SiblingAfter(const Window* w, int k) {
    if (!w->parent) {
        return nullptr;
    }
    const auto& list = w->parent->children;
    auto it = std::find(list.begin(), list.end(), w);
    // Here k must stay below the number of children from w to the end. For w at place 2 of 5, k =
    // 2 gives the last child and k = 3 gives null; k = 0 is w itself.
    if (it == list.end() || list.end() - it <= k) {
        return nullptr;
    }
    return *(it + k);
}

// A mark "{k}" that starts at open: k, and the place of its closing brace.
std::optional<int> MarkAt(const std::string& pattern, std::size_t open, std::size_t& close) {
    // Callers can tell two failures apart: close is npos when no brace follows, and a real place
    // when the braces hold something other than a number.
    close = pattern.find('}', open);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    const std::string digits = pattern.substr(open + 1, close - open - 1);
    // At most two digits are accepted, so stoi cannot overflow: "{12}" is a mark, "{100}" and "{}"
    // are not.
    const bool number =
        !digits.empty() && digits.size() < 3 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    return number ? std::optional<int>(std::stoi(digits)) : std::nullopt;
}

// The indices k that "{k}" marks in a name string, in order.
std::vector<int> SiblingMarks(const std::string& pattern) {
    std::vector<int> marks;
    std::size_t close = 0;
    for (std::size_t open = pattern.find('{'); open != std::string::npos;
         open = pattern.find('{', open + 1)) {
        if (std::optional<int> k = MarkAt(pattern, open, close)) {
            marks.push_back(*k);
        }
    }
    return marks;
}

// Copies the pattern and puts sibling texts in place of the marks. If the next two siblings show
// "3" and "10", "Page {1} of {2}" becomes "Page 3 of 10".
std::string ExpandMarks(const Window* w, const std::string& pattern) {
    std::string out;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string::npos) {
            out += pattern.substr(at);
            break;
        }
        out += pattern.substr(at, open - at);
        std::size_t close = 0;
        std::optional<int> k = MarkAt(pattern, open, close);
        // Without a closing brace there can be no further mark, so the rest is copied as it
        // stands.
        if (close == std::string::npos) {
            out += pattern.substr(open);
            break;
        }
        // Braces around anything but a number are ordinary text and are kept. A proper mark whose
        // sibling does not exist adds nothing.
        if (!k) {
            out += pattern.substr(open, close - open + 1);
        } else if (const Window* s = SiblingAfter(w, *k)) {
            out += TextOf(s);
        }
        at = close + 1;
    }
    return out;
}

bool IsTextLabel(const Window* w) {
    // The role check rules out statics that show a picture; their text, if any, is not a caption.
    return ClassIs(w, "Static") && RoleOf(w) == AccessibleRole::Label && !w->text.empty();
}

// The platform's rule for a control without a text of its own: the static
// text just before it in the tab order names it.
std::string LabelBefore(const Window* w) {
    if (!w->parent) {
        return {};
    }
    const auto& list = w->parent->children;
    auto it = std::find(list.begin(), list.end(), w);
    // The first child has nothing before it, and this check also keeps the step back below inside
    // the list.
    if (it == list.begin() || it == list.end()) {
        return {};
    }
    const Window* before = *(it - 1);
    return IsTextLabel(before) ? WithoutTrailingColon(TextOf(before)) : std::string{};
}

// For the other roles the window text is not a name. In an edit control, for instance, it is what
// the user typed, so the name must come from elsewhere.
bool ShowsOwnText(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Frame:
        case AccessibleRole::Dialog:
        case AccessibleRole::PushButton:
        case AccessibleRole::CheckBox:
        case AccessibleRole::RadioButton:
        case AccessibleRole::GroupBox:
        case AccessibleRole::Label:
        case AccessibleRole::Link:
        case AccessibleRole::PageTab:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string TextOf(const Window* w) {
    // With SS_NOPREFIX the control draws "&" as it is, so it must be read that way too.
    if (ClassIs(w, "Static") && (w->style & SS_NOPREFIX)) {
        return w->text;
    }
    if (ClassIs(w, "Edit")) {
        // The control keeps what the user typed; a password shows as dots.
        std::string text = kv::wnd::controls::WindowTextOf(w->hwnd);
        if (w->style & ES_PASSWORD) {
            std::string dots;
            for (const char* p = text.c_str(); *p; ++p) {
                // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so there is one
                // dot per character: "é1" is three bytes but two dots.
                if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) {
                    dots += "●";
                }
            }
            return dots;
        }
        return text;
    }
    return WithoutMnemonic(w->text);
}

std::string NameOf(const Window* w, AccessibleRole role) {
    // A name the program's resources give speaks for the picture the user
    // sees, so it comes before the window's own text.
    std::string name;
    std::string pattern;
    if (LoadName(w->nameId, pattern)) {
        name = ExpandMarks(w, pattern);
    }
    if (name.empty() && ShowsOwnText(role)) {
        // A title bar shows "&" literally, so only a child's text loses its mnemonic marks.
        name = w->parent ? TextOf(w) : w->text;
    }
    // A label is not named by the label before it; that text belongs to a different line.
    if (name.empty() && w->parent && role != AccessibleRole::Label) {
        name = LabelBefore(w);
    }
    if (name.empty() && w->parent) {
        name = TipOf(w);
    }
    return name;
}

// The first match wins. A tool covers the window in one of two ways: it is registered for the
// window by handle, carried in its id, or its rectangle clipped to the client area equals that
// area.
std::string TipOf(const Window* w) {
    const RECT client{0, 0, Width(w->client), Height(w->client)};
    for (Window* t : TopLevelWindows()) {
        if (!t->alive || !ClassIs(t, "tooltips_class32")) {
            continue;
        }
        for (const kv::wnd::controls::ToolView& tool : kv::wnd::controls::ToolsOf(t->hwnd)) {
            RECT common{};
            IntersectRect(&common, &tool.rect, &client);
            const bool wholeWindow = tool.wholeWindow
                                         ? reinterpret_cast<HWND>(tool.id) == w->hwnd
                                         : tool.window == w->hwnd && EqualRect(&common, &client);
            // For a window without client area an empty intersection would equal the empty client
            // and match by accident.
            if (wholeWindow && !IsRectEmpty(&client)) {
                return tool.text;
            }
        }
    }
    return {};
}

std::vector<Window*> SiblingsReading(const Window* w) {
    std::vector<Window*> readers;
    if (!w->parent) {
        return readers;
    }
    const auto& list = w->parent->children;
    auto self = std::find(list.begin(), list.end(), w);
    // Marks count forwards, so only siblings before w can read it.
    for (auto it = list.begin(); it != self && it != list.end(); ++it) {
        std::string pattern;
        if (!LoadName((*it)->nameId, pattern)) {
            continue;
        }
        for (int k : SiblingMarks(pattern)) {
            // The mark must equal the distance: a control at place 2 with "{3}" reads the one at
            // place 5. "{0}" is the control itself and makes no reader.
            if (k > 0 && self - it == k) {
                readers.push_back(*it);
            }
        }
    }
    return readers;
}

bool ReadWithSibling(const Window* w) {
    return !SiblingsReading(w).empty();
}

}  // namespace kv::wnd::access
