// Fonts on pango: a LOGFONT resolved to a pango font description with the
// metrics the platform reports for it, and single-line text layouts.
#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/draw/internal/gdi_object.h"

namespace kv::draw {

struct FontFace {
    FontFace() = default;
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    PangoFontDescription* description = nullptr;
    int emPixels = 0;
    int ascent = 0;
    int descent = 0;
    int height = 0;  // the cell: ascent + descent; lines are this far apart
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    bool underline = false;
    bool strikeOut = false;
};

// The face of a font handle (the system font for an unknown one).
std::shared_ptr<const FontFace> FaceOf(FontObject* font);

// One line of text laid out in the face; the caller unrefs it.
PangoLayout* NewLineLayout(const FontFace& face, std::string_view utf8);
// The advance width of one line, in pixels.
int LineWidth(const FontFace& face, std::string_view utf8);
// The text with any invalid UTF-8 replaced, so pango accepts it.
std::string ValidUtf8(std::string_view text);

}  // namespace kv::draw
