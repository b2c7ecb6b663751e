// Decoding BMP, ICO and CUR files, drawing icons, and the loaders by number.
#include <algorithm>
#include <map>
#include <utility>

#include "tests/unit/platform_draw/draw_fixture.h"
#include "tests/unit/platform_draw/image_files.h"

namespace kv::draw::tests {
namespace {

// Checks that image files decode to the right pixels, that icons blend when drawn, and that the
// loaders fetch, share and separate images of a resource module. The files come from the builders
// in image_files.h, and View hands the decoders the vector's own pointer and length, so the vector
// must outlive the call. ExpectPixels then reads a bitmap back through its surface. LoaderTest
// registers a FakeModule for the length of a test, and its tests may alter that module's maps
// between loads.
kv::res::ResourceBytes View(const Bytes& b) {
    return {b.data(), b.size()};
}

// The expected pixels run row by row from the top, and their top byte is ignored. A failed ASSERT
// leaves this helper but not the calling test, which goes on to its next line.
void ExpectPixels(HBITMAP bitmap, int width, const std::vector<std::uint32_t>& rgb) {
    ASSERT_NE(bitmap, nullptr);
    std::shared_ptr<Surface> s = BitmapSurface(bitmap);
    ASSERT_EQ(s->Width(), width);
    // The height is checked through the pixel count, so rgb must hold whole rows; this also keeps
    // the loop inside the surface.
    ASSERT_EQ(s->Height() * width, static_cast<int>(rgb.size()));
    for (size_t i = 0; i < rgb.size(); ++i) {
        int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
        std::uint32_t p = rgb[i];
        EXPECT_EQ(s->Pixel(x, y), RGB(p >> 16, (p >> 8) & 0xFF, p & 0xFF)) << x << "," << y;
    }
}

TEST(DecodeBitmap, TwentyFourBitRowsArePaddedAndBottomUp) {
    // Five columns: a run of four read together, one alone, one byte of padding.
    std::vector<std::uint32_t> px = {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xFFFFFF,  //
                                     0x123456, 0xFEDCBA, 0x010203, 0xA0B0C0, 0x0F1E2D};
    // The file is a temporary that is gone after this statement, so the pixels compared next
    // cannot still lie in it.
    HBITMAP bitmap = DecodeBitmap(View(Bmp24(5, 2, px)));
    ExpectPixels(bitmap, 5, px);
    BITMAP bm;
    GetObject(bitmap, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);  // stored in the screen's format
    DeleteObject(bitmap);
}

TEST(DecodeBitmap, ThirtyTwoBitTopDownKeepsColourAndDropsAlpha) {
    // The alpha bytes are 0x80, 0, 0xFF and 0x7F, yet each colour must come back unscaled:
    // 0x00112233 stays 0x112233 rather than turning black.
    std::vector<std::uint32_t> argb = {0x80FF8000, 0x00112233, 0xFF000000, 0x7FFFFFFF};
    HBITMAP bitmap = DecodeBitmap(View(Bmp32TopDown(2, 2, argb)));
    ExpectPixels(bitmap, 2, {0xFF8000, 0x112233, 0x000000, 0xFFFFFF});
    DeleteObject(bitmap);
}

TEST(DecodeBitmap, PalettedImagesLookUpTheirColours) {
    // The indices run backwards through the palette, so pixels that came out in palette order
    // would fail. Three one-byte pixels also need one byte of row padding.
    HBITMAP bitmap = DecodeBitmap(View(Bmp8(3, 1, {0x000000, 0xC61100, 0xD7DEE5}, {2, 1, 0})));
    ExpectPixels(bitmap, 3, {0xD7DEE5, 0xC61100, 0x000000});
    DeleteObject(bitmap);
}

TEST(DecodeBitmap, DamagedFilesGiveNull) {
    Bytes good = Bmp24(3, 2, std::vector<std::uint32_t>(6, 0));
    // A 3 x 2 image has rows of 9 + 3 bytes, so the file is 54 + 24 = 78 bytes long. Cutting 5
    // leaves the last stored row incomplete while the headers still promise all of it.
    Bytes truncated(good.begin(), good.end() - 5);
    Bytes notBmp = good;
    notBmp[0] = 'X';
    Bytes hugeWidth = good;
    // Bytes 18 to 21 hold the width, behind the 14-byte file header and the 4-byte header size.
    // They now read 0x7FFFFFFF, and three bytes a pixel at that width no longer fit a 32-bit int.
    hugeWidth[18] = 0xFF, hugeWidth[19] = 0xFF, hugeWidth[20] = 0xFF, hugeWidth[21] = 0x7F;
    for (const Bytes& b : {truncated, notBmp, hugeWidth, Bytes{}}) {
        EXPECT_EQ(DecodeBitmap(View(b)), nullptr);
    }
}

IconImageSpec Alpha2x2() {
    // The alphas are opaque, half, clear and opaque. The empty mask marks nothing as transparent,
    // so the alpha bytes alone decide what shows.
    return {2, 32, {0xFFFF0000, 0x80FF0000, 0x00FF0000, 0xFF0000FF}, {}, 0, 0};
}

IconImageSpec Masked4x4() {
    // The top byte of these pixels is zero and a 24-bit image does not store it, so the opaque
    // 0xFF expected after decoding has to come from the mask.
    IconImageSpec spec{4, 24, std::vector<std::uint32_t>(16, 0x00FF00), {}, 0, 0};
    spec.transparent.assign(16, false);
    // Two opposite corners are masked: a mask read upside down would clear pixels 12 and 3
    // instead.
    spec.transparent[0] = spec.transparent[15] = true;
    return spec;
}

TEST(DecodeIcon, PicksTheNearestSizeAndKeepsAlpha) {
    Bytes file = IconFile({Masked4x4(), Alpha2x2()}, false);
    // Asking for 2 must pass over the larger image although it comes first in the file.
    HICON small = DecodeIcon(View(file), 2);
    const IconPixels* px = IconImage(small);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px->width, 2);
    EXPECT_EQ(px->argb,
              (std::vector<std::uint32_t>{0xFFFF0000, 0x80FF0000, 0x00FF0000, 0xFF0000FF}));
    // Size 0 names no size and leaves the choice to the decoder, which is expected to take the 4 x
    // 4 image here.
    HICON large = DecodeIcon(View(file), 0);
    px = IconImage(large);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px->width, 4);
    // A masked pixel loses its colour as well as its alpha: it reads 0, not 0x0000FF00.
    EXPECT_EQ(px->argb[0], 0x00000000u);  // masked out
    EXPECT_EQ(px->argb[1], 0xFF00FF00u);
    EXPECT_EQ(px->argb[15], 0x00000000u);
    EXPECT_FALSE(IsCursor(large));
    DestroyIcon(small);
    DestroyIcon(large);
}

TEST(DecodeIcon, PngImagesInsideIconsAreRead) {
    // The directory entry says 2 x 2 for a raw image, but the PNG is 2 x 1. The two pixels
    // expected below show that the dimensions come from the PNG itself.
    Bytes file = IconFile({}, false, {TinyPng()});
    HICON icon = DecodeIcon(View(file), 2);
    const IconPixels* px = IconImage(icon);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px->argb, (std::vector<std::uint32_t>{0xFFFF0000, 0x400000FF}));
    DestroyIcon(icon);
}

TEST(DecodeCursor, KeepsTheHotSpot) {
    IconImageSpec spec = Masked4x4();
    // Unequal coordinates show up a swap of x and y.
    spec.hotX = 3, spec.hotY = 1;
    Bytes file = IconFile({spec}, true);
    HCURSOR cursor = DecodeCursor(View(file));
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(IsCursor(cursor));
    EXPECT_EQ(CursorHotSpot(cursor).x, 3);
    EXPECT_EQ(CursorHotSpot(cursor).y, 1);
    // The images would suit an icon as well; it is the type field, 2 rather than 1, that makes
    // this call fail.
    EXPECT_EQ(DecodeIcon(View(file)), nullptr);  // a cursor file is not an icon file
    DestroyCursor(cursor);
}

class IconDrawTest : public SurfaceTest {
protected:
    // The expected values in the tests below count on the surface starting out white.
    IconDrawTest() : SurfaceTest(8, 8) {}
};

TEST_F(IconDrawTest, DrawIconExBlendsByAlpha) {
    Bytes file = IconFile({Alpha2x2()}, false);
    HICON icon = DecodeIcon(View(file), 2);
    // A width and height of 0 draw the icon at its own size, so it covers (1, 1) to (2, 2).
    ASSERT_TRUE(DrawIconEx(dc_, 1, 1, icon, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(surface_->Pixel(1, 1), RGB(255, 0, 0));
    // Red at alpha 128 over white keeps red at 255 and leaves green at 255 * (255 - 128) / 255 =
    // 127. The tolerance of 1 allows for different rounding.
    COLORREF half = surface_->Pixel(2, 1);
    EXPECT_EQ(GetRValue(half), 255);
    EXPECT_NEAR(GetGValue(half), 127, 1);
    // Alpha 0 leaves the white background, although the icon's pixel has a red colour value.
    EXPECT_EQ(surface_->Pixel(1, 2), RGB(255, 255, 255));
    EXPECT_EQ(surface_->Pixel(2, 2), RGB(0, 0, 255));
    // Scaled to 4 x 4 by nearest pixel.
    ASSERT_TRUE(DrawIconEx(dc_, 4, 4, icon, 4, 4, 0, nullptr, DI_NORMAL));
    // Offset 1 in the 4 x 4 target maps to source pixel 1 / 2 = 0 and offset 3 to 3 / 2 = 1, so
    // both colours stay pure where smoothing could mix them.
    EXPECT_EQ(surface_->Pixel(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(surface_->Pixel(7, 7), RGB(0, 0, 255));
    DestroyIcon(icon);
}

// A resource module holding one bitmap, one icon and one cursor.
class FakeModule : public kv::res::ResourceModule {
public:
    const kv::res::DialogTemplate* FindDialog(unsigned) const override { return nullptr; }
    kv::res::ResourceBytes FindBitmap(unsigned id) const override { return Find(bitmaps, id); }
    kv::res::ResourceBytes FindDrawnBitmap(unsigned id) const override {
        return Find(drawnBitmaps, id);
    }
    kv::res::ResourceBytes FindIcon(unsigned id) const override { return Find(icons, id); }
    kv::res::ResourceBytes FindCursor(unsigned id) const override { return Find(cursors, id); }
    bool FindString(unsigned, std::string&) const override { return false; }

    // The maps are public so that tests can add or overwrite images after the module is
    // registered. Lookups go to the map on each call, so such changes are seen at once.
    std::map<unsigned, Bytes> bitmaps, drawnBitmaps, icons, cursors;

private:
    // An unknown id gives empty bytes. A known one gives the address of the stored vector's data,
    // so that vector must not be resized or removed while its bytes are in use.
    static kv::res::ResourceBytes Find(const std::map<unsigned, Bytes>& m, unsigned id) {
        auto found = m.find(id);
        return found == m.end() ? kv::res::ResourceBytes{} : View(found->second);
    }
};

class LoaderTest : public ::testing::Test {
protected:
    // The module in force is remembered before the constructor body replaces it.
    LoaderTest() : previous_(kv::res::GetResourceModule()) {
        module_.bitmaps[137] = Bmp24(1, 1, {0xD7DEE5});
        module_.icons[128] = IconFile({Masked4x4(), Alpha2x2()}, false);
        IconImageSpec arrow = Masked4x4();
        arrow.hotX = 2;
        module_.cursors[146] = IconFile({arrow}, true);
        kv::res::SetResourceModule(&module_);
    }
    // The destructor body runs before the members are destroyed, so the registered pointer is put
    // back while module_ still exists.
    ~LoaderTest() override { kv::res::SetResourceModule(previous_); }

    FakeModule module_;
    const kv::res::ResourceModule* previous_;
};

TEST_F(LoaderTest, LoadBitmapByNumberAndMissingIds) {
    HBITMAP bitmap = LoadBitmap(nullptr, MAKEINTRESOURCE(137));
    ExpectPixels(bitmap, 1, {0xD7DEE5});
    EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(138)), nullptr);
    // This is a real string pointer rather than a number made by MAKEINTRESOURCE, and the load is
    // expected to fail.
    EXPECT_EQ(LoadBitmap(nullptr, "named"), nullptr);
    EXPECT_EQ(LoadImage(nullptr, MAKEINTRESOURCE(999), IMAGE_BITMAP, 0, 0, 0), nullptr);
    DeleteObject(bitmap);
}

// Loads of one bitmap share its decoded pixels until one is drawn into.
TEST_F(LoaderTest, DrawingIntoALoadedBitmapLeavesEveryOtherLoadAsItWas) {
    // The two pixels differ, so copying one over the other is a visible change.
    module_.bitmaps[140] = Bmp24(2, 1, {0x102030, 0x405060});
    struct Case {
        const char* name;
        // Called with a DC that has one load selected, and with a second load of the same bitmap.
        // It must give back what it selects or creates itself.
        void (*draw)(HDC memory, HBITMAP other);
    };
    const Case cases[] = {
        {"fill",
         [](HDC memory, HBITMAP) {
             RECT all{0, 0, 2, 1};
             HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
             FillRect(memory, &all, red);
             DeleteObject(red);
         }},
        {"pixel", [](HDC memory, HBITMAP) { SetPixel(memory, 1, 0, RGB(255, 0, 0)); }},
        {"copy onto itself",
         [](HDC memory, HBITMAP) { BitBlt(memory, 1, 0, 1, 1, memory, 0, 0, SRCCOPY); }},
        {"copy from another load",
         [](HDC memory, HBITMAP other) {
             // The source is a load of the same bitmap, so when this copy starts both sides may
             // still share pixels; the write must not disturb what is being read.
             HDC from = CreateCompatibleDC(nullptr);
             HGDIOBJ old = SelectObject(from, other);
             BitBlt(memory, 0, 0, 1, 1, from, 1, 0, SRCCOPY);
             SelectObject(from, old);
             DeleteDC(from);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HBITMAP drawn = LoadBitmap(nullptr, MAKEINTRESOURCE(140));
        HBITMAP kept = LoadBitmap(nullptr, MAKEINTRESOURCE(140));
        HDC memory = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(memory, drawn);
        c.draw(memory, kept);
        // The bitmap leaves the DC before either is deleted, since a bitmap that is still selected
        // outlives DeleteObject.
        SelectObject(memory, old);
        DeleteDC(memory);
        const std::shared_ptr<Surface> changed = BitmapSurface(drawn);
        // Shows that the drawing had an effect; without it, a draw that did nothing would let the
        // checks below pass.
        EXPECT_NE(std::pair(changed->Pixel(0, 0), changed->Pixel(1, 0)),
                  std::pair(RGB(0x10, 0x20, 0x30), RGB(0x40, 0x50, 0x60)));
        ExpectPixels(kept, 2, {0x102030, 0x405060});
        // The load made before the drawing was checked above. This one, made afterwards, shows
        // that the pixels kept for further loads were not changed either.
        HBITMAP later = LoadBitmap(nullptr, MAKEINTRESOURCE(140));
        ExpectPixels(later, 2, {0x102030, 0x405060});
        DeleteObject(drawn);
        DeleteObject(kept);
        DeleteObject(later);
    }
}

// A 32-bit file with pad bytes between its headers and its rows.
Bytes WithRowsLater(Bytes file, std::uint8_t pad) {
    // Byte 54 is the end of the 14 + 40 header bytes. Bytes 2 and 10 are the low bytes of the file
    // size and the pixel offset, and both grow by pad: with a pad of 2, a 2 x 1 file goes from 62
    // to 64 and its offset from 54 to 56. The sums must stay below 256, as no carry is passed on.
    file.insert(file.begin() + 54, pad, 0);
    file[2] = static_cast<std::uint8_t>(file[2] + pad);
    file[10] = static_cast<std::uint8_t>(file[10] + pad);
    return file;
}

// A module's drawn form is drawn from where it lies when it is one; any other
// form, or none, leaves the file to be decoded.
TEST_F(LoaderTest, ADrawnFormIsReadInPlaceAndAnyOtherIsPassedOver) {
    // The module's file and its drawn form hold different colours, so the loaded pixels tell which
    // of them was used.
    const std::vector<std::uint32_t> filed = {0x102030, 0x405060};
    const std::vector<std::uint32_t> drawn = {0xA0B0C0, 0xD0E0F0};
    Bytes bottomUp = WithRowsLater(Bmp32TopDown(2, 1, drawn), 2);
    // Bytes 22 to 25 hold the height, changed here from -1 to 1. With a single row the pixels lie
    // in the same place either way, so the sign alone decides this case.
    bottomUp[22] = 1, bottomUp[23] = bottomUp[24] = bottomUp[25] = 0;
    struct Case {
        const char* name;
        Bytes form;
        bool inPlace;
    };
    const Case cases[] = {
        {"32-bit rows, top down, aligned", WithRowsLater(Bmp32TopDown(2, 1, drawn), 2), true},
        {"rows not on a 4-byte boundary", WithRowsLater(Bmp32TopDown(2, 1, drawn), 1), false},
        {"bottom up", bottomUp, false},
        {"24-bit", Bmp24(2, 1, drawn), false},
        {"none", Bytes{}, false},
    };
    // Each case has its own id, so a load from an earlier case cannot answer for it.
    unsigned id = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        module_.bitmaps[id] = Bmp24(2, 1, filed);
        module_.drawnBitmaps[id] = c.form;
        // Refers to the module's own copy, not c.form, because the address check needs the bytes
        // that FindDrawnBitmap hands out. Entries of a std::map stay put when others are added.
        const Bytes& form = module_.drawnBitmaps[id];
        HBITMAP bitmap = LoadBitmap(nullptr, MAKEINTRESOURCE(id));
        ExpectPixels(bitmap, 2, c.inPlace ? drawn : filed);
        const std::shared_ptr<Surface> pixels = BitmapSurface(bitmap);
        // std::as_const makes this a call on a const Surface, so the address is taken by read
        // access alone.
        const auto* rows = reinterpret_cast<const std::uint8_t*>(std::as_const(*pixels).Data());
        // With two pad bytes the rows begin at 14 + 40 + 2 = 56, so equal addresses mean that the
        // surface uses the module's bytes directly.
        EXPECT_EQ(rows == form.data() + 56, c.inPlace);
        // Drawing into the bitmap copies the rows first.
        const Bytes before = form;
        HDC memory = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(memory, bitmap);
        SetPixel(memory, 0, 0, RGB(255, 0, 0));
        SelectObject(memory, old);
        DeleteDC(memory);
        EXPECT_EQ(form, before);
        // The untouched second pixel must survive, which shows that the row was copied and not
        // merely replaced by a blank one.
        ExpectPixels(bitmap, 2, {0xFF0000, (c.inPlace ? drawn : filed)[1]});
        DeleteObject(bitmap);
        ++id;
    }
}

// The same bytes in place hold another picture once the module is handed
// over again.
TEST_F(LoaderTest, AModuleHandedOverAgainIsReadAgain) {
    HBITMAP before = LoadBitmap(nullptr, MAKEINTRESOURCE(137));
    const Bytes other = Bmp24(1, 1, {0x123456});
    // Equal sizes let std::copy overwrite the vector without moving it, so address, length and id
    // all stay the same and cannot reveal the change.
    ASSERT_EQ(other.size(), module_.bitmaps[137].size());
    std::copy(other.begin(), other.end(), module_.bitmaps[137].begin());
    // Registering the same pointer again is the signal that earlier decoded pixels no longer hold.
    // The bitmap loaded before keeps its old picture.
    kv::res::SetResourceModule(&module_);
    HBITMAP after = LoadBitmap(nullptr, MAKEINTRESOURCE(137));
    ExpectPixels(before, 1, {0xD7DEE5});
    ExpectPixels(after, 1, {0x123456});
    DeleteObject(before);
    DeleteObject(after);
}

TEST_F(LoaderTest, LoadIconIsSharedAndSurvivesDestroyIcon) {
    HICON icon = LoadIcon(nullptr, MAKEINTRESOURCE(128));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(128)), icon);
    // Destroying a shared icon reports success but leaves it usable, as the reads below show.
    EXPECT_TRUE(DestroyIcon(icon));
    ASSERT_NE(IconImage(icon), nullptr);
    EXPECT_EQ(IconImage(icon)->width, 4);  // the nearest to the system size
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(129)), nullptr);

    // Without LR_SHARED the load makes a separate icon at the requested size, which the caller
    // must destroy.
    auto own = static_cast<HICON>(LoadImage(nullptr, MAKEINTRESOURCE(128), IMAGE_ICON, 2, 2, 0));
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, icon);
    EXPECT_EQ(IconImage(own)->width, 2);
    DestroyIcon(own);
}

TEST_F(LoaderTest, CursorsFromTheModuleAndFromTheSystem) {
    HCURSOR cursor = LoadCursor(nullptr, MAKEINTRESOURCE(146));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(CursorHotSpot(cursor).x, 2);
    // An image from the module answers 0, while a system cursor answers its OCR_ number and has no
    // pixels to read.
    EXPECT_EQ(SystemImageId(cursor), 0);
    HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(SystemImageId(hand), OCR_HAND);
    EXPECT_EQ(IconImage(hand), nullptr);
    EXPECT_EQ(LoadCursor(nullptr, IDC_HAND), hand);
}

}  // namespace
}  // namespace kv::draw::tests
