// The classic 3-D look shared by the built-in controls: raised and pushed
// button faces, arrow glyphs and the drop-down list's scroll bar parts.
#pragma once

#include "platform/draw/gdi.h"

namespace kv::wnd::controls {

// Paints a push-button face over rc: a black outer frame for the default
// button, then raised edges, or a flat shadow frame while pushed. Answers the
// area left inside for the caption.
RECT DrawButtonFace(HDC dc, const RECT& rc, bool isDefault, bool pushed);

enum class ArrowDirection { Up, Down };

// A small solid triangle of 4 rows centred in box.
void DrawArrowGlyph(HDC dc, const RECT& box, ArrowDirection direction, COLORREF color);

// A raised (or, pushed, flat) button with an arrow, as on scroll bars and the
// combo box's drop button.
void DrawArrowButton(HDC dc, const RECT& box, ArrowDirection direction, bool pushed,
                     bool enabled = true);

// The 13 x 13 box of a check box with its top-left corner at (x, y): sunken,
// white (grey while pushed or disabled), with a tick when checked.
void DrawCheckBox(HDC dc, int x, int y, bool checked, bool pushed, bool enabled);
constexpr int kCheckBoxSize = 13;

// Caption text in the button-text colour, or engraved grey when disabled.
void DrawControlText(HDC dc, const char* text, RECT rc, UINT format, bool enabled);

}  // namespace kv::wnd::controls
