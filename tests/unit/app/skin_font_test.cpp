// The skin font comes from the desktop's icon-title font, or falls back to
// the 11-pixel System face.
#include <gtest/gtest.h>

#include <cstring>

#include "app/skin_font_setup.h"
#include "skin/skin_font.h"
#include "tests/unit/app/app_driver.h"

namespace {

TEST(SkinFontTest, IsTheDesktopsIconTitleFont) {
    LOGFONT desktop{};
    ASSERT_TRUE(::SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof(desktop), &desktop, 0));
    CreateSkinFont();
    LOGFONT skin{};
    // GetLogFont returns 0 on failure, which would leave the structure zeroed and the comparisons
    // below meaningless.
    ASSERT_NE(g_skinFont.GetLogFont(&skin), 0);
    EXPECT_STREQ(skin.lfFaceName, desktop.lfFaceName);
    EXPECT_EQ(skin.lfHeight, desktop.lfHeight);
}

TEST(SkinFontTest, WithoutTheDesktopsFontIsTheElevenPixelSystemFace) {
    kv::app::tests::SetDesktopFontReadable(false);
    const LOGFONT lf = SkinLogFont();
    CreateSkinFont();
    kv::app::tests::SetDesktopFontReadable(true);

    LOGFONT expected{};
    expected.lfHeight = -11;
    expected.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(expected.lfFaceName, "System");
    EXPECT_EQ(std::memcmp(&lf, &expected, sizeof(LOGFONT)), 0);

    LOGFONT skin{};
    ASSERT_NE(g_skinFont.GetLogFont(&skin), 0);
    EXPECT_STREQ(skin.lfFaceName, "System");
    EXPECT_EQ(skin.lfHeight, -11);
    EXPECT_EQ(skin.lfCharSet, DEFAULT_CHARSET);
}

}  // namespace
