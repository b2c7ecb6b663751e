/*
 * Draws the parts that give the controls their classic look, using the system colours. The
 * functions keep no state of their own: size, pushed and enabled come in as arguments, and each
 * paints straight onto the device context given. DrawArrowButton paints its face and then hands
 * the glyph to DrawArrowGlyph; the others stand alone.
 */
#include "platform/wnd/controls/classic_look.h"

namespace kv::wnd::controls {

RECT DrawButtonFace(HDC dc, const RECT& rc, bool isDefault, bool pushed) {
    RECT r = rc;
    if (isDefault) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    }
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (pushed) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
        InflateRect(&r, -1, -1);
    } else {
        // BF_ADJUST shrinks r by the width of the edge, so the returned area lies inside it.
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    }
    return r;
}

void DrawCheckBox(HDC dc, int x, int y, bool checked, bool pushed, bool enabled) {
    RECT box{x, y, x + kCheckBoxSize, y + kCheckBoxSize};
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &box, GetSysColorBrush(pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW));
    if (!checked) {
        return;
    }
    // A tick three pixels thick: down from the left, then up to the right.
    static constexpr int kDrop[7] = {2, 3, 4, 3, 2, 1, 0};
    HBRUSH ink = GetSysColorBrush(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    for (int i = 0; i < 7; ++i) {
        // Inside the edges the box is 9 pixels square. The strokes start at rows 3, 4, 5, 4, 3, 2,
        // 1, each three high, so the lowest ends at row 7 and the tick stays within.
        const int row = box.top + 1 + kDrop[i];
        RECT stroke{box.left + 1 + i, row, box.left + 2 + i, row + 3};
        FillRect(dc, &stroke, ink);
    }
}

void DrawArrowGlyph(HDC dc, const RECT& box, ArrowDirection direction, COLORREF color) {
    constexpr int kRows = 4;
    const int cx = box.left + (box.right - box.left) / 2;
    const int top = box.top + (box.bottom - box.top - kRows) / 2;
    HBRUSH brush = CreateSolidBrush(color);
    for (int row = 0; row < kRows; ++row) {
        // Down arrows are widest at the top, up arrows at the bottom.
        int halfWidth = direction == ArrowDirection::Down ? kRows - 1 - row : row;
        // Each row is 2 * halfWidth + 1 wide around cx: 7, 5, 3, 1 pixels for a down arrow.
        RECT line{cx - halfWidth, top + row, cx + halfWidth + 1, top + row + 1};
        FillRect(dc, &line, brush);
    }
    // This brush was created here and must be deleted; those from GetSysColorBrush belong to the
    // system.
    DeleteObject(brush);
}

void DrawArrowButton(HDC dc, const RECT& box, ArrowDirection direction, bool pushed, bool enabled) {
    RECT r = box;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (pushed) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
        OffsetRect(&r, 1, 1);
    } else {
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    }
    DrawArrowGlyph(dc, r, direction, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

void DrawControlText(HDC dc, const char* text, RECT rc, UINT format, bool enabled) {
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor;
    if (enabled) {
        oldColor = SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawText(dc, text, -1, &rc, format);
    } else {
        // The engraved look: a highlight copy one pixel down and right under the grey text.
        oldColor = SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        RECT shifted = rc;
        OffsetRect(&shifted, 1, 1);
        DrawText(dc, text, -1, &shifted, format);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        DrawText(dc, text, -1, &rc, format);
    }
    // The caller gets its text colour and background mode back.
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
}

}  // namespace kv::wnd::controls
