// Measuring and drawing text: the platform's DrawText rules on pango layouts.
#include "platform/draw/text.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/draw/internal/dc_state.h"
#include "platform/draw/internal/font_engine.h"
#include "platform/draw/rect_ops.h"
#include "platform/win/utf8.h"

using namespace kv::draw;

namespace {

// Three ASCII dots, three bytes long, so adding them to a string cut at a character boundary keeps
// it valid UTF-8.
constexpr const char* kEllipsis = "...";

// One output line. The underlined offsets index text, so whatever shortens or splits text must
// drop or shift them too. The width is in pixels and stays 0 until DrawText or TextOut measures
// it.
struct Line {
    std::string text;
    std::vector<size_t> underlined;  // byte offsets of prefixed characters
    int width = 0;
};

// Strips "&" prefixes: "&&" stays one ampersand, "&x" marks x.
Line StripPrefixes(const std::string& text, bool underline) {
    Line line;
    // Going byte by byte is fine in UTF-8, as "&" never occurs inside a longer character. "S&ave
    // && go" becomes "Save & go" with offset 1 marked.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && underline) {
                line.underlined.push_back(line.text.size());
            }
        } else if (text[i] == '&') {
            // A lone "&" at the very end has nothing to mark and is dropped.
            continue;
        }
        line.text += text[i];
    }
    return line;
}

// CR, LF and CR LF each count as one break, so "a\r\n\r\nb" gives "a", an empty line and "b". The
// marks, which are offsets into the whole text, become offsets into their own line.
std::vector<Line> SplitHardLines(const Line& all) {
    std::vector<Line> lines(1);
    for (size_t i = 0; i < all.text.size(); ++i) {
        char c = all.text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < all.text.size() && all.text[i + 1] == '\n') {
                ++i;
            }
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        if (std::find(all.underlined.begin(), all.underlined.end(), i) != all.underlined.end()) {
            line.underlined.push_back(line.text.size());
        }
        line.text += c;
    }
    // A final break ends the last line rather than starting another: "a\n" is one line. Just one
    // empty line goes, so "a\n\n" still keeps a blank second line.
    if (lines.size() > 1 && lines.back().text.empty()) {
        lines.pop_back();
    }
    return lines;
}

// Breaks one line at word boundaries to fit width; a word wider than the
// width stands alone on its line.
std::vector<Line> Wrap(const FontFace& face, const Line& line, int width) {
    // A blank line stays a line, so that it still takes its height in DrawText.
    if (line.text.empty()) {
        return {line};
    }
    PangoLayout* layout = NewLineLayout(face, line.text);
    pango_layout_set_single_paragraph_mode(layout, FALSE);
    // Pango takes a negative width as "do not wrap", so an empty or inverted rectangle counts as
    // one pixel wide and still breaks between words.
    pango_layout_set_width(layout, std::max(width, 1) * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    std::string text = pango_layout_get_text(layout);
    std::vector<Line> out;
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
        auto* pl = static_cast<PangoLayoutLine*>(l->data);
        size_t start = static_cast<size_t>(pl->start_index);
        size_t end = start + static_cast<size_t>(pl->length);
        // Spaces at the end of a wrapped piece are cut, as they would widen it and push centred or
        // right-aligned text off its place. Spaces at its start stay.
        while (end > start && text[end - 1] == ' ') {
            --end;
        }
        Line piece;
        piece.text = text.substr(start, end - start);
        for (size_t u : line.underlined) {
            // A mark goes to the piece that holds its byte; one on a trimmed space goes to none.
            if (u >= start && u < end) {
                piece.underlined.push_back(u - start);
            }
        }
        out.push_back(std::move(piece));
    }
    // The layout owns the lines walked above, so it can go only after the loop.
    g_object_unref(layout);
    if (out.empty()) {
        out.emplace_back();
    }
    return out;
}

// Needs line.width to be measured already. It takes characters off the end, measuring with the
// dots each time, until the result fits. If nothing fits, the bare dots remain, even when they are
// wider than width.
void Ellipsize(const FontFace& face, Line& line, int width) {
    if (line.width <= width) {
        return;
    }
    std::string kept = line.text;
    while (!kept.empty()) {
        // Cutting through the middle of a character would leave broken UTF-8, so the cut is asked
        // for at a prefix length of at most one byte less than now. The loop ends because kept
        // shrinks on each pass.
        kept.resize(kv::win::Utf8PrefixLength(kept, kept.size() - 1));
        if (LineWidth(face, kept + kEllipsis) <= width) {
            break;
        }
    }
    // Marks in the part cut away would otherwise fall on the dots or past the end.
    std::erase_if(line.underlined, [&](size_t u) { return u >= kept.size(); });
    line.text = kept + kEllipsis;
    line.width = LineWidth(face, line.text);
}

// Draws one line with its cell's top-left corner at (x, y), surface pixels.
void DrawLine(DrawTarget& t, HDC dc, const FontFace& face, const Line& line, LONG x, LONG y,
              int lineHeight) {
    RECT cell{x, y, x + line.width, y + lineHeight};
    // The background goes down before the glyphs and covers the whole cell, not just the ink.
    if (dc->bkMode == OPAQUE) {
        t.FillRect(cell, dc->bkColor);
    }
    if (line.text.empty() || t.clip().empty()) {
        return;
    }
    PangoLayout* layout = NewLineLayout(face, line.text);
    cairo_t* cr = cairo_create(t.surface().CairoSurface());
    // The rectangles join into one path, so the clip is their union. With no rectangles the path
    // would be empty and nothing could be drawn, which is why an empty clip returned above.
    for (const RECT& c : t.clip()) {
        cairo_rectangle(cr, c.left, c.top, c.right - c.left, c.bottom - c.top);
    }
    cairo_clip(cr);
    COLORREF color = t.Map(dc->textColor);
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                         GetBValue(color) / 255.0);
    double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    // Pango places a layout by its top, but lines must share the font's baseline. If ascent is 12
    // and a tall fallback glyph puts the layout's baseline at 14, the layout starts 2 pixels above
    // y.
    cairo_move_to(cr, x, y + face.ascent - baseline);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    // Cairo may hold drawing back, so it is flushed before the pixels are touched by other means
    // below.
    cairo_surface_flush(t.surface().CairoSurface());

    // Ink may reach outside the cell (italic, tall fallback glyphs).
    RECT inked{x - face.emPixels, y - face.emPixels, x + line.width + face.emPixels,
               y + lineHeight + face.emPixels};
    t.Settle(inked);

    LONG underY = y + face.ascent + 1;
    for (size_t u : line.underlined) {
        PangoRectangle pos;
        // The index is a byte offset into the layout's text, which is line.text. For right-to-left
        // characters the width comes back negative, hence the min and max below.
        pango_layout_index_to_pos(layout, static_cast<int>(u), &pos);
        LONG left = x + PANGO_PIXELS(pos.x), right = x + PANGO_PIXELS(pos.x + pos.width);
        t.FillRect(RECT{std::min(left, right), underY, std::max(left, right), underY + 1},
                   dc->textColor);
    }
    if (face.underline) {
        t.FillRect(RECT{x, underY, x + line.width, underY + 1}, dc->textColor);
    }
    if (face.strikeOut) {
        // The strike lies a third of the ascent above the baseline: with ascent 12, at y + 8.
        LONG strikeY = y + face.ascent - face.ascent / 3;
        t.FillRect(RECT{x, strikeY, x + line.width, strikeY + 1}, dc->textColor);
    }
    g_object_unref(layout);
}

// Line breaks inside one line take no room and draw nothing.
std::string WithoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// A null text gives an empty string, and any negative count means a terminated one. Otherwise
// exactly count bytes are read, past a zero byte too, so the caller must have that many.
std::string Slice(LPCTSTR text, int count) {
    if (!text) {
        return {};
    }
    size_t n = count < 0 ? std::strlen(text) : static_cast<size_t>(count);
    return ValidUtf8(std::string_view(text, n));
}

}  // namespace

int DrawText(HDC dc, LPCTSTR text, int count, LPRECT rc, UINT format) {
    if (!IsLiveDC(dc) || !rc) {
        return 0;
    }
    std::shared_ptr<const FontFace> face = FaceOf(dc->font);
    bool single = format & DT_SINGLELINE;
    std::string all = single ? WithoutLineBreaks(Slice(text, count)) : Slice(text, count);
    bool prefix = !(format & DT_NOPREFIX);
    // Prefixes go before splitting and measuring, so that a stripped "&" takes no width and cannot
    // affect wrapping.
    Line stripped = prefix ? StripPrefixes(all, !(format & DT_HIDEPREFIX)) : Line{all, {}, 0};
    int width = rc->right - rc->left;
    std::vector<Line> lines;
    // Empty text makes no lines at all, so its total height is 0.
    if (!stripped.text.empty()) {
        if (single) {
            lines.push_back(stripped);
        } else {
            for (const Line& hard : SplitHardLines(stripped)) {
                if (format & DT_WORDBREAK) {
                    for (Line& piece : Wrap(*face, hard, width)) {
                        lines.push_back(std::move(piece));
                    }
                } else {
                    lines.push_back(hard);
                }
            }
        }
    }
    bool ellipsis = format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS);
    int widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Ellipsize compares this width with the limit, so it must be set first; widest is taken
        // afterwards, from the shortened line.
        lines[i].width = LineWidth(*face, lines[i].text);
        // Wrapped text shortens only its last line; the others are cut.
        if (ellipsis && (!(format & DT_WORDBREAK) || single || i + 1 == lines.size())) {
            Ellipsize(*face, lines[i], width);
        }
        widest = std::max(widest, lines[i].width);
    }
    int lineHeight = face->height;
    int total = lineHeight * static_cast<int>(lines.size());
    // Measuring ends before a DrawTarget is made, so nothing is drawn. The left and top of rc stay
    // as they were.
    if (format & DT_CALCRECT) {
        rc->right = rc->left + widest;
        rc->bottom = rc->top + total;
        return total;
    }
    LONG top = rc->top;
    if (single && (format & DT_VCENTER)) {
        top = rc->top + (rc->bottom - rc->top - total) / 2;
    } else if (single && (format & DT_BOTTOM)) {
        top = rc->bottom - total;
    }
    DrawTarget t(dc);
    if (t.Valid()) {
        if (!(format & DT_NOCLIP)) {
            // The clip is narrowed before the first line is drawn, and in surface pixels, while rc
            // is in logical ones.
            t.Restrict(RECT{t.X(rc->left), t.Y(rc->top), t.X(rc->right), t.Y(rc->bottom)});
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            LONG x = rc->left;
            if (format & DT_CENTER) {
                x = rc->left + (width - lines[i].width) / 2;
            } else if (format & DT_RIGHT) {
                x = rc->right - lines[i].width;
            }
            LONG y = top + lineHeight * static_cast<LONG>(i);
            DrawLine(t, dc, *face, lines[i], t.X(x), t.Y(y), lineHeight);
        }
    }
    // For a placed single line the answer runs from the top of rc to the bottom of the text: in
    // the example above, 17 - 10 + 16 = 23.
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) {
        return top - rc->top + total;
    }
    return total;
}

// Draws a single line without prefixes, alignment or a rectangle to cut it to. The width is still
// measured, as the opaque background and the full-length underline need it.
BOOL TextOut(HDC dc, int x, int y, LPCTSTR text, int count) {
    if (!IsLiveDC(dc) || !text) {
        return FALSE;
    }
    std::shared_ptr<const FontFace> face = FaceOf(dc->font);
    Line line{WithoutLineBreaks(Slice(text, count)), {}, 0};
    line.width = LineWidth(*face, line.text);
    DrawTarget t(dc);
    if (!t.Valid()) {
        return FALSE;
    }
    DrawLine(t, dc, *face, line, t.X(x), t.Y(y), face->height);
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, LPCTSTR text, int count, LPSIZE size) {
    // A null text is accepted with a count of 0, which measures as empty text but still has the
    // font's height.
    if (!IsLiveDC(dc) || !size || (!text && count != 0)) {
        return FALSE;
    }
    std::shared_ptr<const FontFace> face = FaceOf(dc->font);
    size->cx = LineWidth(*face, WithoutLineBreaks(Slice(text, count)));
    size->cy = face->height;
    return TRUE;
}

BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC tm) {
    if (!IsLiveDC(dc) || !tm) {
        return FALSE;
    }
    std::shared_ptr<const FontFace> face = FaceOf(dc->font);
    // With no font selected, a zeroed LOGFONT stands in, which yields normal weight and no italic,
    // underline or strikeout.
    const LOGFONT& lf = dc->font ? dc->font->lf : LOGFONT{};
    *tm = TEXTMETRIC{};
    tm->tmHeight = face->height;
    tm->tmAscent = face->ascent;
    tm->tmDescent = face->descent;
    // The part of the cell height beyond the em square: height 16 with an em of 13 gives 3. It is
    // held at 0 for fonts whose cell is smaller than the em.
    tm->tmInternalLeading = std::max(0, face->height - face->emPixels);
    tm->tmAveCharWidth = face->aveCharWidth;
    tm->tmMaxCharWidth = face->maxCharWidth;
    tm->tmWeight = lf.lfWeight > 0 ? lf.lfWeight : FW_NORMAL;
    tm->tmItalic = lf.lfItalic;
    tm->tmUnderlined = lf.lfUnderline;
    tm->tmStruckOut = lf.lfStrikeOut;
    tm->tmCharSet = lf.lfCharSet;
    return TRUE;
}
