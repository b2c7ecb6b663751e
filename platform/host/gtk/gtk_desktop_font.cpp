/*
 * Turns GTK's font name setting into a LOGFONT by way of a Pango font description. The LOGFONT is
 * written only after every check has passed, so a false result leaves the caller's font as it was.
 */
#include "platform/host/gtk/gtk_desktop_font.h"

#include <gtk/gtk.h>

#include <cmath>
#include <cstring>

#include "platform/win/constants.h"
#include "platform/win/utf8.h"

namespace kv::host::gtk {
namespace {

// Copies UTF-8 text into a fixed field without cutting a character in two.
void CopyFace(const char* face, CHAR (&field)[LF_FACESIZE]) {
    kv::win::CopyToBuffer(face, field, LF_FACESIZE);
}

}  // namespace

bool ReadDesktopFont(LOGFONT& font) {
    GtkSettings* settings = gtk_settings_get_default();
    if (settings == nullptr) {
        return false;
    }
    gchar* name = nullptr;
    g_object_get(settings, "gtk-font-name", &name, nullptr);
    if (name == nullptr) {
        return false;
    }
    PangoFontDescription* description = pango_font_description_from_string(name);
    g_free(name);
    // The family string belongs to the description, which therefore must be freed only after
    // CopyFace.
    const char* family = pango_font_description_get_family(description);
    const int size = pango_font_description_get_size(description);
    if (family == nullptr || size <= 0) {
        pango_font_description_free(description);
        return false;
    }
    double pixels = static_cast<double>(size) / PANGO_SCALE;
    // A size that isn't absolute is in points, 72 to the inch: 11 points at 96 dpi are 14.67
    // pixels, giving a height of -15.
    if (!pango_font_description_get_size_is_absolute(description)) {
        double dpi = gdk_screen_get_resolution(gdk_screen_get_default());
        // GDK returns -1 when no resolution is set.
        if (dpi <= 0) {
            dpi = 96.0;
        }
        pixels = pixels * dpi / 72.0;
    }
    font = LOGFONT{};
    font.lfHeight = -static_cast<LONG>(std::lround(pixels));
    font.lfWeight = static_cast<LONG>(pango_font_description_get_weight(description));
    font.lfItalic = pango_font_description_get_style(description) != PANGO_STYLE_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    CopyFace(family, font.lfFaceName);
    pango_font_description_free(description);
    return true;
}

}  // namespace kv::host::gtk
