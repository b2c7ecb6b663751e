// The framework's drawing classes over the handles.
#include <cstring>

#include "platform/draw/afx_gdi.h"
#include "tests/unit/platform_draw/draw_fixture.h"

namespace kv::draw::tests {
namespace {

TEST(CRectTest, ArithmeticAndQueries) {
    CRect rc(10, 20, 50, 60);
    EXPECT_EQ(rc.Width(), 40);
    EXPECT_EQ(rc.Height(), 40);
    EXPECT_EQ(rc.TopLeft(), CPoint(10, 20));
    EXPECT_EQ(rc.BottomRight(), CPoint(50, 60));
    EXPECT_TRUE(rc.PtInRect(CPoint(10, 20)));
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so x = 50
    // is already outside.
    EXPECT_FALSE(rc.PtInRect(CPoint(50, 30)));
    rc.OffsetRect(-10, -20);
    EXPECT_EQ(rc, CRect(0, 0, 40, 40));
    rc.TopLeft() = CPoint(5, 5);  // the framework hands out references into the rectangle
    EXPECT_EQ(rc, CRect(5, 5, 40, 40));
    // The intersection takes the larger left and top and the smaller right and bottom, while the
    // union below takes the opposite.
    EXPECT_EQ(rc & CRect(30, 30, 100, 100), CRect(30, 30, 40, 40));
    EXPECT_EQ(rc | CRect(30, 30, 100, 100), CRect(5, 5, 100, 100));
    EXPECT_TRUE((rc & CRect(50, 50, 60, 60)).IsRectEmpty());
    EXPECT_EQ(rc + CPoint(1, 2), CRect(6, 7, 41, 42));
    CRect inflated = rc;
    inflated.InflateRect(1, 2);
    // Each side moves outwards: 5 - 1 and 5 - 2 at the top left, 40 + 1 and 40 + 2 at the bottom
    // right.
    EXPECT_EQ(inflated, CRect(4, 3, 41, 42));
    LPRECT raw = rc;
    EXPECT_EQ(raw->left, 5);
    EXPECT_EQ(CPoint(7, 9) - CPoint(2, 4), CSize(5, 5));
    // Both halves of the packed value are signed, so -3 must not come back as 65533.
    EXPECT_EQ(CPoint(MAKEPOINTLPARAM(-3, 12)), CPoint(-3, 12));
}

TEST(CGdiObjectTest, WrappersOwnTheirObjects) {
    HGDIOBJ handle = nullptr;
    {
        CBrush brush(RGB(1, 2, 3));
        handle = brush.m_hObject;
        ASSERT_NE(handle, nullptr);
        // A handle owned by a wrapper leads back to that same wrapper, not to a temporary one.
        EXPECT_EQ(CGdiObject::FromHandle(handle), &brush);
        EXPECT_EQ(CBrush::FromHandle(static_cast<HBRUSH>(handle)), &brush);
        EXPECT_FALSE(brush.CreateSolidBrush(RGB(4, 5, 6)));  // already holds one
    }
    // Leaving the block destroyed the brush object, and a deleted handle reports type 0.
    EXPECT_EQ(GetObjectType(handle), 0u);

    CPen pen(PS_SOLID, 1, RGB(9, 9, 9));
    // Detach gives the pen to the caller, so the destructor no longer deletes it and the test has
    // to.
    HGDIOBJ detached = pen.Detach();
    EXPECT_EQ(pen.m_hObject, nullptr);
    EXPECT_EQ(GetObjectType(detached), static_cast<DWORD>(OBJ_PEN));
    DeleteObject(detached);
}

TEST(CGdiObjectTest, ForeignHandlesGetTemporaryWrappersOfTheirClass) {
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 3, 2);
    CBitmap* wrapper = CBitmap::FromHandle(bitmap);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(CBitmap::FromHandle(bitmap), wrapper);
    BITMAP bm;
    wrapper->GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 3);
    // After this call the wrapper pointer is dead, so only the raw bitmap handle may be used.
    DeleteTemporaryGdiWrappers();
    EXPECT_EQ(GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP));  // not deleted with it
    // The lookup checks the object's real type, so a bitmap passed off as a brush gives null.
    EXPECT_EQ(CBrush::FromHandle(reinterpret_cast<HBRUSH>(bitmap)), nullptr);
    DeleteObject(bitmap);
}

TEST(CGdiObjectTest, AWrapperWhoseObjectWasDeletedHoldsNothing) {
    CBrush brush(RGB(1, 1, 1));
    ::DeleteObject(brush.m_hObject);
    // Deleting through the raw handle also clears the wrapper. That is why the create below
    // succeeds, whereas it fails on a wrapper that still holds an object.
    EXPECT_EQ(brush.m_hObject, nullptr);
    EXPECT_TRUE(brush.CreateSolidBrush(RGB(2, 2, 2)));
}

TEST(CFontTest, KeepsItsLogFont) {
    LOGFONT lf;
    lf.lfHeight = -11;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(lf.lfFaceName, "System");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    LOGFONT back;
    EXPECT_EQ(font.GetLogFont(&back), static_cast<int>(sizeof(LOGFONT)));
    EXPECT_EQ(back.lfHeight, -11);
    EXPECT_STREQ(back.lfFaceName, "System");
}

// The off-screen pattern of the skin: a memory DC compatible with the
// screen, a screen-compatible bitmap selected into it, one copy out.
TEST(CDCTest, MemoryDCPatternPaintsAndCopiesOut) {
    auto surface = std::make_shared<Surface>(10, 10);
    // The wrapper owns the DC once attached and deletes it when the test ends.
    CDC target;
    target.Attach(CreateSurfaceDC(surface, POINT{0, 0}, nullptr));

    HDC screen = CreateScreenDC();
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(CDC::FromHandle(screen)));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(CDC::FromHandle(screen), 4, 3));
    CBitmap* old = memory.SelectObject(&bitmap);
    ASSERT_NE(old, nullptr);
    // The screen DC only served as a model; the memory DC and the bitmap stay valid without it.
    DeleteDC(screen);

    memory.FillSolidRect(0, 0, 4, 3, RGB(10, 200, 30));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = memory.SelectObject(&pen);
    EXPECT_EQ(oldPen, CPen::FromHandle(static_cast<HPEN>(GetStockObject(BLACK_PEN))));
    memory.MoveTo(0, 1);
    // A line leaves out its end point, so this colours columns 0 to 3 of row 1.
    memory.LineTo(4, 1);
    memory.SelectObject(oldPen);
    ASSERT_TRUE(target.BitBlt(2, 2, 4, 3, &memory, 0, 0, SRCCOPY));
    // Locals are destroyed in reverse order, pen and bitmap before the memory DC, so both have to
    // be deselected by then.
    memory.SelectObject(old);

    EXPECT_EQ(surface->Pixel(2, 2), RGB(10, 200, 30));
    // The copy starts at (2, 2), so this is source pixel (3, 1), the last one of the line. Column
    // 6 below lies just past the copied block.
    EXPECT_EQ(surface->Pixel(5, 3), RGB(0, 0, 0));
    EXPECT_EQ(surface->Pixel(5, 4), RGB(10, 200, 30));
    EXPECT_EQ(surface->Pixel(6, 4), RGB(0, 0, 0));  // the surface started black
}

TEST(CDCTest, DestroyingTheWrapperDeletesTheDC) {
    HDC handle = nullptr;
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        handle = dc.GetSafeHdc();
        EXPECT_EQ(CDC::FromHandle(handle), &dc);
    }
    // A background mode of 0 is the failure result and shows that the DC no longer exists.
    EXPECT_EQ(GetBkMode(handle), 0);
    CDC* temporary = CDC::FromHandle(CreateCompatibleDC(nullptr));
    HDC other = temporary->m_hDC;
    DeleteDC(other);  // its temporary wrapper goes with it
    DeleteTemporaryDCWrappers();
}

TEST(CDCTest, DrawStateAndTextThroughTheWrapper) {
    auto surface = std::make_shared<Surface>(40, 20);
    surface->Fill(RGB(255, 255, 255));
    CDC dc;
    dc.Attach(CreateSurfaceDC(surface, POINT{0, 0}, nullptr));
    CBitmap bitmap;
    bitmap.Attach(CreateCompatibleBitmap(nullptr, 5, 5));  // black
    dc.DrawState(CPoint(1, 1), CSize(2, 2), &bitmap, DST_BITMAP);
    // A size of 2 x 2 at (1, 1) covers columns 1 and 2, so the 5 x 5 bitmap is cut and column 3
    // stays white.
    EXPECT_EQ(surface->Pixel(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(surface->Pixel(3, 2), RGB(255, 255, 255));
    std::string text = "ab";
    CRect rc(10, 0, 40, 20);
    dc.SetBkMode(TRANSPARENT);
    EXPECT_GT(dc.DrawText(text, &rc, DT_SINGLELINE), 0);
    EXPECT_EQ(dc.GetTextExtent(text).cx, dc.GetTextExtent("ab", 2).cx);
}

}  // namespace
}  // namespace kv::draw::tests
