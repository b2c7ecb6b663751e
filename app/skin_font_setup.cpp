/*
 * Builds the shared skin font from the desktop's icon-title settings or a fixed fallback.
 */
#include "app/skin_font_setup.h"

#include <cstring>

#include "skin/skin_font.h"

LOGFONT SkinLogFont() {
    LOGFONT lf{};
    if (!::SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof(LOGFONT), &lf, 0)) {
        lf = LOGFONT{};
        lf.lfHeight = -11;
        lf.lfCharSet = DEFAULT_CHARSET;
        std::strcpy(lf.lfFaceName, "System");
    }
    return lf;
}

void CreateSkinFont() {
    const LOGFONT lf = SkinLogFont();
    // Attach expects an empty object, so the old font goes first.
    g_skinFont.DeleteObject();
    g_skinFont.Attach(::CreateFontIndirect(&lf));
}
