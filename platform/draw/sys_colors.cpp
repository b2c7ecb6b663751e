/*
 * Answers system colours and their brushes from one fixed table, where an entry's position is its
 * COLOR_ index. Both functions check the index against the same count but differ outside it: a
 * colour of 0 against a null brush. The brushes are made together on the first request and their
 * handles kept for the life of the program.
 */
#include "platform/draw/sys_colors.h"

#include <array>
#include <mutex>

#include "platform/draw/internal/gdi_object.h"

namespace {

// Indexes run from 0 to 30. The array takes its size from this, so a missing entry would quietly
// be black and an extra one would not compile.
constexpr int kColorCount = 31;

// The platform's standard scheme.
constexpr std::array<COLORREF, kColorCount> kColors = {
    RGB(200, 200, 200),  // COLOR_SCROLLBAR
    RGB(0, 0, 0),        // COLOR_BACKGROUND
    RGB(153, 180, 209),  // COLOR_ACTIVECAPTION
    RGB(191, 205, 219),  // COLOR_INACTIVECAPTION
    RGB(240, 240, 240),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(100, 100, 100),  // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(0, 0, 0),        // COLOR_CAPTIONTEXT
    RGB(180, 180, 180),  // COLOR_ACTIVEBORDER
    RGB(244, 247, 252),  // COLOR_INACTIVEBORDER
    RGB(171, 171, 171),  // COLOR_APPWORKSPACE
    RGB(0, 120, 215),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240),  // COLOR_BTNFACE
    RGB(160, 160, 160),  // COLOR_BTNSHADOW
    RGB(109, 109, 109),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105),  // COLOR_3DDKSHADOW
    RGB(227, 227, 227),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(0, 0, 0),        // 25, unused
    RGB(0, 102, 204),    // COLOR_HOTLIGHT
    RGB(185, 209, 234),  // COLOR_GRADIENTACTIVECAPTION
    RGB(215, 228, 242),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 120, 215),    // COLOR_MENUHILIGHT
    RGB(240, 240, 240),  // COLOR_MENUBAR
};

}  // namespace

// An index outside the table gives 0, which a caller cannot tell from black.
DWORD GetSysColor(int index) {
    return index >= 0 && index < kColorCount ? kColors[static_cast<size_t>(index)] : 0;
}

HBRUSH GetSysColorBrush(int index) {
    static std::array<HBRUSH, kColorCount> brushes{};
    static std::once_flag once;
    // Concurrent first callers wait here until the whole array is filled. Later calls give out the
    // same handles, so callers share each brush.
    std::call_once(once, [] {
        for (int i = 0; i < kColorCount; ++i) {
            auto brush = std::make_unique<kv::draw::BrushObject>();
            brush->color = kColors[static_cast<size_t>(i)];
            brush->stock = true;
            brushes[static_cast<size_t>(i)] = kv::draw::Register(std::move(brush));
        }
    });
    return index >= 0 && index < kColorCount ? brushes[static_cast<size_t>(index)] : nullptr;
}
