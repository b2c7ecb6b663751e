// Memory DCs, their stock bitmap and the colour format of compatible bitmaps.
#include "tests/unit/platform_draw/draw_fixture.h"

namespace kv::draw::tests {
namespace {

// Checks how memory DCs choose a colour format and how GDI handles live and die. A DC takes its
// format from the bitmap selected into it, and SelectObject hands back the object it replaces,
// which the tests use to restore the stock bitmap. Selection also holds a bitmap: deleting it then
// takes effect on release, so the order of selecting, deleting and DeleteDC matters throughout.
// Info reads a bitmap's description and checks that the whole structure was filled.
BITMAP Info(HBITMAP bitmap) {
    BITMAP bm;
    EXPECT_EQ(GetObject(bitmap, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
    return bm;
}

TEST(MemoryDC, StartsWithAOnePixelMonochromeBitmap) {
    HDC dc = CreateCompatibleDC(nullptr);
    auto stock = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    ASSERT_NE(stock, nullptr);
    BITMAP bm = Info(stock);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 1);
    DeleteDC(dc);
}

TEST(MemoryDC, CompatibleBitmapFollowsTheDCsFormat) {
    HDC screen = CreateScreenDC();
    HDC memory = CreateCompatibleDC(screen);

    // The DC was made from a 32-bit screen but still has its one-bit stock bitmap selected, and
    // that bitmap sets the format.
    HBITMAP fromMemory = CreateCompatibleBitmap(memory, 4, 3);
    EXPECT_EQ(Info(fromMemory).bmBitsPixel, 1);
    HBITMAP fromScreen = CreateCompatibleBitmap(screen, 4, 3);
    BITMAP colour = Info(fromScreen);
    EXPECT_EQ(colour.bmBitsPixel, 32);
    EXPECT_EQ(colour.bmWidth, 4);
    EXPECT_EQ(colour.bmHeight, 3);

    // With a colour bitmap selected, the same DC now leads to 32-bit bitmaps. The stock bitmap is
    // kept for the end of the test.
    HGDIOBJ stock = SelectObject(memory, fromScreen);
    HBITMAP fromColourMemory = CreateCompatibleBitmap(memory, 2, 2);
    EXPECT_EQ(Info(fromColourMemory).bmBitsPixel, 32);

    // A monochrome bitmap keeps only black and white of what is drawn into it.
    SelectObject(memory, fromMemory);
    // The light colour becomes white and the dark one black; the surface keeps no trace of their
    // hues.
    SetPixel(memory, 0, 0, RGB(250, 240, 200));
    SetPixel(memory, 1, 0, RGB(90, 20, 140));
    EXPECT_EQ(GetPixel(memory, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(memory, 1, 0), RGB(0, 0, 0));

    // Puts the stock bitmap back so that fromMemory is free when it is deleted.
    SelectObject(memory, stock);
    DeleteObject(fromMemory);
    DeleteObject(fromScreen);
    DeleteObject(fromColourMemory);
    DeleteDC(memory);
    DeleteDC(screen);
}

TEST(MemoryDC, SelectObjectAnswersThePreviousObjectOfItsKind) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    // A new DC starts with the stock white brush, so that is the first object handed back.
    EXPECT_EQ(SelectObject(dc, red), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, blue), red);
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), blue);
    DeleteObject(red);
    DeleteObject(blue);
    DeleteDC(dc);
}

TEST(MemoryDC, ABitmapLivesOnWhileSelectedAndGoesWhenReleased) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 3, 3);
    HGDIOBJ stock = SelectObject(dc, bitmap);
    // The call succeeds at once, but the selected bitmap stays valid and can be drawn into until
    // the DC lets go of it.
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP));  // still drawn into
    EXPECT_NE(SetPixel(dc, 1, 1, RGB(0, 0, 0)), CLR_INVALID);
    // This releases the last hold, so the handle stops being an object and a second delete fails.
    SelectObject(dc, stock);
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    EXPECT_FALSE(DeleteObject(bitmap));
    DeleteDC(dc);
}

TEST(MemoryDC, ABitmapIsSelectedIntoOneDCAtATime) {
    HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 2, 2);
    HGDIOBJ stock = SelectObject(a, bitmap);
    // The refusal is a null result. Once DC a lets go, the same call returns the bitmap it
    // replaced in b.
    EXPECT_EQ(SelectObject(b, bitmap), nullptr);
    SelectObject(a, stock);
    EXPECT_NE(SelectObject(b, bitmap), nullptr);
    DeleteDC(b);  // lets go of the bitmap
    EXPECT_TRUE(DeleteObject(bitmap));
    DeleteDC(a);
}

TEST(MemoryDC, StockObjectsSurviveDeletion) {
    HGDIOBJ brush = GetStockObject(BLACK_BRUSH);
    // Deleting a stock object reports success but has no effect: the handle keeps its type and is
    // still the one GetStockObject returns.
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_EQ(GetStockObject(BLACK_BRUSH), brush);
}

TEST(MemoryDC, StaleHandlesAreRefused) {
    HDC dc = CreateCompatibleDC(nullptr);
    DeleteDC(dc);
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(SetBkColor(dc, RGB(1, 2, 3)), CLR_INVALID);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    DeleteObject(pen);
    // For a live pen, a null buffer asks for the size needed, so 0 means that the handle is
    // refused.
    EXPECT_EQ(GetObject(pen, 0, nullptr), 0);
}

}  // namespace
}  // namespace kv::draw::tests
