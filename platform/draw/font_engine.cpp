#include "platform/draw/internal/font_engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/draw/text.h"

namespace kv::draw {
namespace {

// Used as the em size when lfHeight is zero.
constexpr int kDefaultEmPixels = 12;
// A large trial size keeps the rounding to whole pixels small when the ratio of cell to em is
// worked out.
constexpr int kProbeEmPixels = 256;

// One pango context for all text: fixed resolution and hinted metrics so
// that advances are whole pixels and measuring agrees with drawing. The
// font's own rendering settings (fontconfig) decide antialiasing, which lets
// the Song-style font use its embedded bitmaps at small sizes.
PangoContext* TextContext() {
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        PangoContext* ctx = pango_font_map_create_context(map);
        pango_cairo_context_set_resolution(ctx, 96.0);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        pango_cairo_context_set_font_options(ctx, options);
        cairo_font_options_destroy(options);
        pango_context_set_language(ctx, pango_language_from_string("zh-cn"));
        return ctx;
    }();
    return context;
}

// The caller owns the result and must free it. A weight of zero or less becomes normal, and others
// are held to 100 to 1000, so 50 becomes 100.
PangoFontDescription* Describe(const LOGFONT& lf, int emPixels) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, FontFamilyFor(lf.lfFaceName).c_str());
    // An absolute size counts device units, PANGO_SCALE to the pixel, so the context's 96 dpi does
    // not scale it again.
    pango_font_description_set_absolute_size(desc, emPixels * static_cast<double>(PANGO_SCALE));
    LONG weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp<LONG>(lf.lfWeight, 100, 1000);
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(desc, lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return desc;
}

void Measure(const PangoFontDescription* desc, int& ascent, int& descent) {
    ascent = descent = 0;
    PangoFont* font = pango_context_load_font(TextContext(), desc);
    if (!font) {
        return;
    }
    // In the context's language the metrics are laid out with fonts the
    // context has already resolved; without one pango resolves the face again
    // for the locale's language. Ascent and descent are the face's own either way.
    PangoFontMetrics* metrics =
        pango_font_get_metrics(font, pango_context_get_language(TextContext()));
    ascent = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics));
    descent = PANGO_PIXELS(pango_font_metrics_get_descent(metrics));
    pango_font_metrics_unref(metrics);
    g_object_unref(font);
}

std::shared_ptr<const FontFace> MakeFace(const LOGFONT& lf) {
    auto face = std::make_shared<FontFace>();
    face->emPixels = lf.lfHeight < 0 ? static_cast<int>(-lf.lfHeight) : kDefaultEmPixels;
    if (lf.lfHeight > 0) {
        // A positive height is the cell; find the em that gives that cell.
        PangoFontDescription* probe = Describe(lf, kProbeEmPixels);
        int a = 0, d = 0;
        Measure(probe, a, d);
        pango_font_description_free(probe);
        if (a + d > 0) {
            face->emPixels = std::max(
                1, static_cast<int>(std::lround(lf.lfHeight * double(kProbeEmPixels) / (a + d))));
        }
    }
    face->description = Describe(lf, face->emPixels);
    // Pango resolves each face and language on threads of its own and waits
    // for them on first use. The widths below lay out Latin letters, which
    // pango resolves apart from the context's language: asked for now, both
    // resolve at once rather than one after the other.
    if (PangoFontset* latin = pango_context_load_fontset(TextContext(), face->description,
                                                         pango_language_from_string("en"))) {
        g_object_unref(latin);
    }
    Measure(face->description, face->ascent, face->descent);
    if (face->ascent + face->descent <= 0) {
        face->ascent = face->emPixels * 7 / 8;
        face->descent = face->emPixels - face->ascent;
    }
    face->height = face->ascent + face->descent;
    face->underline = lf.lfUnderline != 0;
    face->strikeOut = lf.lfStrikeOut != 0;
    face->aveCharWidth = std::max(1, LineWidth(*face, "x"));
    face->maxCharWidth = std::max(face->emPixels, LineWidth(*face, "W"));
    return face;
}

}  // namespace

FontFace::~FontFace() {
    if (description) {
        pango_font_description_free(description);
    }
}

// A null font means the stock system font. The face is built once, so a later change to lf would
// not show; the shared pointer lets a holder keep the face after the font object is gone.
std::shared_ptr<const FontFace> FaceOf(FontObject* font) {
    if (!font) {
        font = AsFont(Stock(SYSTEM_FONT));
    }
    if (!font->face) {
        font->face = MakeFace(font->lf);
    }
    return font->face;
}

std::string ValidUtf8(std::string_view text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        return std::string(text);
    }
    // Invalid bytes are replaced by U+FFFD, which takes three bytes, so the result can be longer
    // than the input. The returned buffer belongs to GLib and needs g_free.
    gchar* fixed = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string out(fixed);
    g_free(fixed);
    return out;
}

// The caller must unref the layout. Pango copies the text, so the local string may go; single
// paragraph mode keeps line breaks in the text from starting new lines.
PangoLayout* NewLineLayout(const FontFace& face, std::string_view utf8) {
    PangoLayout* layout = pango_layout_new(TextContext());
    pango_layout_set_font_description(layout, face.description);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    std::string text = ValidUtf8(utf8);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

int LineWidth(const FontFace& face, std::string_view utf8) {
    if (utf8.empty()) {
        return 0;
    }
    PangoLayout* layout = NewLineLayout(face, utf8);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    // Rounds up so that a fraction of a pixel is not cut off: 10.2 pixels count as 11.
    return PANGO_PIXELS_CEIL(logical.width);
}

// Names are compared exactly, including case. A name that matches neither group passes through
// unchanged, and font matching decides what it finds.
std::string FontFamilyFor(const char* faceName) {
    std::string face = faceName ? faceName : "";
    static const char* const song[] = {"宋体", "SimSun", "新宋体", "NSimSun"};
    for (const char* name : song) {
        if (face == name) {
            return "AR PL UMing CN";
        }
    }
    if (face.empty() || face == "System" || face == "MS Shell Dlg" || face == "MS Shell Dlg 2" ||
        face == "MS Sans Serif") {
        return "Sans";
    }
    return face;
}

int FontEmPixels(const LOGFONT& lf) {
    // Builds and measures a whole face on each call and keeps none of it, so it costs far more
    // than reading a face from FaceOf.
    return MakeFace(lf)->emPixels;
}

void BeginFontSetUp() {
    // Pango starts reading the configuration when the font map is made, and
    // waits for it only when a font is first looked up.
    TextContext();
}

}  // namespace kv::draw

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps its configuration and font caches for the life of the
// process on purpose; the leak checker is not to count them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
