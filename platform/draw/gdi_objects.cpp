/*
 * Creates GDI objects, keeps a table of the live ones and decides when each is freed. The typed
 * lookups consult that table before touching a pointer, so a handle that was deleted or never
 * existed answers null. Retain and Release count how often an object is selected, and DeleteObject
 * puts off freeing while that count is above zero; the last Release then does it. Stock objects
 * are built on first use and outlast deletion. TableLock guards the table alone, not the objects'
 * own fields.
 */
#include "platform/draw/gdi_objects.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_set>

#include "platform/draw/internal/gdi_object.h"
#include "platform/draw/internal/wrapper_maps.h"
#include "platform/draw/sys_colors.h"

namespace kv::draw {
namespace {

// The program draws from one thread; the lock only keeps tests that run
// drawing on helper threads honest.
std::mutex& TableLock() {
    static std::mutex lock;
    return lock;
}

// The table is allocated once and not freed, so it stays usable while other static objects are
// torn down at exit. Callers must hold TableLock.
std::unordered_set<HGDIOBJ>& LiveTable() {
    static auto* table = new std::unordered_set<HGDIOBJ>();
    return *table;
}

void Destroy(HGDIOBJ object) {
    {
        // The entry goes first, so the handle stops being live before its memory does. The lock
        // ends with this block because std::mutex is not recursive, and an IsLive call made during
        // the steps below would otherwise hang.
        std::lock_guard guard(TableLock());
        LiveTable().erase(object);
    }
    ForgetTemporaryGdiWrapper(object);
    delete object;
}

template <class T>
T* As(HGDIOBJ object) {
    // The live check must come first, since dynamic_cast reads the object. A live object of
    // another kind gives null.
    return IsLive(object) ? dynamic_cast<T*>(object) : nullptr;
}

template <class T>
T* MakeStock(std::unique_ptr<T> object) {
    // The mark is set before registration, so that the object is not briefly open to deletion.
    object->stock = true;
    return Register(std::move(object));
}

BrushObject* StockBrush(COLORREF color, bool hollow) {
    auto brush = std::make_unique<BrushObject>();
    brush->color = color;
    brush->hollow = hollow;
    return MakeStock(std::move(brush));
}

PenObject* StockPen(COLORREF color, int style) {
    auto pen = std::make_unique<PenObject>();
    pen->color = color;
    pen->style = style;
    return MakeStock(std::move(pen));
}

// Height follows the LOGFONT rule that MakeFace applies: positive is the cell, negative the em.
FontObject* StockFont(const char* face, LONG height, LONG weight) {
    auto font = std::make_unique<FontObject>();
    std::strncpy(font->lf.lfFaceName, face, LF_FACESIZE - 1);
    font->lf.lfHeight = height;
    font->lf.lfWeight = weight;
    font->lf.lfCharSet = DEFAULT_CHARSET;
    return MakeStock(std::move(font));
}

}  // namespace

void RegisterObject(HGDIOBJ object) {
    std::lock_guard guard(TableLock());
    LiveTable().insert(object);
}

// Compares the address without reading through it, so a stale handle may be passed.
bool IsLive(HGDIOBJ object) {
    if (!object) {
        return false;
    }
    std::lock_guard guard(TableLock());
    return LiveTable().count(object) != 0;
}

BitmapObject* AsBitmap(HGDIOBJ object) {
    return As<BitmapObject>(object);
}
BrushObject* AsBrush(HGDIOBJ object) {
    return As<BrushObject>(object);
}
PenObject* AsPen(HGDIOBJ object) {
    return As<PenObject>(object);
}
FontObject* AsFont(HGDIOBJ object) {
    return As<FontObject>(object);
}
RegionObject* AsRegion(HGDIOBJ object) {
    return As<RegionObject>(object);
}
// Reaches the selection count and deletion marks without knowing the object's kind.
ObjectLife* LifeOf(HGDIOBJ object) {
    return As<ObjectLife>(object);
}

// Each call needs one matching Release, or a deleted object would stay allocated. Unknown handles
// are ignored.
void Retain(HGDIOBJ object) {
    if (ObjectLife* life = LifeOf(object)) {
        ++life->selections;
    }
}

void Release(HGDIOBJ object) {
    ObjectLife* life = LifeOf(object);
    if (!life) {
        return;
    }
    // If an object is selected twice and then deleted, the first release leaves a count of 1 and
    // the second reaches 0 and frees it. Without a pending deletion it lives on at zero, ready to
    // be selected again.
    if (--life->selections <= 0 && life->deletePending) {
        Destroy(object);
    }
}

BitmapObject* NewBitmap(int width, int height, bool mono) {
    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->surface = std::make_shared<Surface>(width, height);
    bitmap->mono = mono;
    return Register(std::move(bitmap));
}

// The bitmap becomes a co-owner of the surface: drawing through another holder shows in it, and
// the pixels last until the last owner lets go.
BitmapObject* NewBitmapOn(std::shared_ptr<Surface> surface, bool mono) {
    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->surface = std::move(surface);
    bitmap->mono = mono;
    return Register(std::move(bitmap));
}

RegionObject* NewRegion(RegionData data) {
    auto rgn = std::make_unique<RegionObject>();
    rgn->data = std::move(data);
    return Register(std::move(rgn));
}

HGDIOBJ Stock(int kind) {
    static HGDIOBJ table[DC_PEN + 1] = {};
    static std::once_flag once;
    // The first call builds all the entries, and call_once makes other threads wait until the
    // table is full.
    std::call_once(once, [] {
        table[WHITE_BRUSH] = StockBrush(RGB(255, 255, 255), false);
        table[LTGRAY_BRUSH] = StockBrush(RGB(192, 192, 192), false);
        table[GRAY_BRUSH] = StockBrush(RGB(128, 128, 128), false);
        table[DKGRAY_BRUSH] = StockBrush(RGB(64, 64, 64), false);
        table[BLACK_BRUSH] = StockBrush(RGB(0, 0, 0), false);
        table[NULL_BRUSH] = StockBrush(0, true);
        table[WHITE_PEN] = StockPen(RGB(255, 255, 255), PS_SOLID);
        table[BLACK_PEN] = StockPen(RGB(0, 0, 0), PS_SOLID);
        table[NULL_PEN] = StockPen(0, PS_NULL);
        table[OEM_FIXED_FONT] = StockFont("Monospace", 12, FW_NORMAL);
        table[ANSI_FIXED_FONT] = StockFont("Monospace", 12, FW_NORMAL);
        table[ANSI_VAR_FONT] = StockFont("System", 12, FW_NORMAL);
        table[SYSTEM_FONT] = StockFont("System", 16, FW_BOLD);
        table[DEVICE_DEFAULT_FONT] = StockFont("System", 16, FW_NORMAL);
        table[SYSTEM_FIXED_FONT] = StockFont("Monospace", 16, FW_NORMAL);
        // The negative height asks for an em of 12 pixels, whereas the 12 of the entries above is
        // a cell height.
        table[DEFAULT_GUI_FONT] = StockFont("宋体", -12, FW_NORMAL);
        table[DC_BRUSH] = StockBrush(RGB(255, 255, 255), false);
        table[DC_PEN] = StockPen(RGB(0, 0, 0), PS_SOLID);
    });
    // A kind outside the table answers null, as does a slot without an entry.
    return kind >= 0 && kind <= DC_PEN ? table[kind] : nullptr;
}

// One shared white monochrome pixel, built on first use. The stock mark makes DeleteObject leave
// it alone.
BitmapObject* StockBitmap() {
    static BitmapObject* bitmap = [] {
        BitmapObject* b = NewBitmap(1, 1, true);
        b->stock = true;
        b->surface->Fill(RGB(255, 255, 255));
        return b;
    }();
    return bitmap;
}

COLORREF MonoColor(COLORREF color) {
    int sum = GetRValue(color) + GetGValue(color) + GetBValue(color);
    // Compares the plain average of the channels with 128, without weighting. Grey 128 sums to 384
    // and turns white, while pure red sums to 255 and turns black.
    return sum >= 3 * 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

}  // namespace kv::draw

using namespace kv::draw;

HBRUSH CreateSolidBrush(COLORREF color) {
    auto brush = std::make_unique<BrushObject>();
    // Keeps the three colour bytes and drops whatever the caller left in the top one.
    brush->color = color & 0xFFFFFF;
    return Register(std::move(brush));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    auto pen = std::make_unique<PenObject>();
    pen->style = style;
    // Width 0 or less counts as a one pixel pen.
    pen->width = std::max(width, 1);
    pen->color = color & 0xFFFFFF;
    return Register(std::move(pen));
}

HFONT CreateFontIndirect(const LOGFONT* lf) {
    if (!lf) {
        return nullptr;
    }
    auto font = std::make_unique<FontObject>();
    font->lf = *lf;
    // The caller's name may fill the whole array, and it is later read as a C string, so the end
    // is forced.
    font->lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return Register(std::move(font));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (width < 0 || height < 0 || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32)) {
        return nullptr;
    }
    if (width == 0 || height == 0) {
        // An empty size shares the stock bitmap instead of making a new object; deleting the
        // returned handle has no effect.
        return StockBitmap();
    }
    BitmapObject* bitmap = NewBitmap(width, height, bitsPerPixel == 1);
    if (!bits) {
        return bitmap;
    }
    Surface& s = *bitmap->surface;
    if (bitsPerPixel == 1) {
        const auto* rows = static_cast<const BYTE*>(bits);
        // Rows are padded to 16 bits: width 16 takes 2 bytes and width 17 takes 4.
        int stride = (width + 15) / 16 * 2;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel sits in the highest bit. For x 10 this reads byte 1 with mask
                // 0x20; a set bit is white.
                bool white = rows[y * stride + x / 8] & (0x80 >> (x % 8));
                s.SetPixel(x, y, white ? RGB(255, 255, 255) : RGB(0, 0, 0));
            }
        }
    } else {
        const auto* words = static_cast<const std::uint32_t*>(bits);
        for (int y = 0; y < height; ++y) {
            // Source rows are packed, while the surface has its own stride in bytes, so the rows
            // are copied one by one.
            std::memcpy(reinterpret_cast<BYTE*>(s.Data()) + y * s.Stride(), words + y * width,
                        static_cast<size_t>(width) * 4);
        }
    }
    return bitmap;
}

HGDIOBJ GetStockObject(int kind) {
    return Stock(kind);
}

BOOL DeleteObject(HGDIOBJ object) {
    ObjectLife* life = LifeOf(object);
    if (!life) {
        return FALSE;
    }
    // Deleting a stock object reports success and does nothing. This has to precede the selection
    // test, or a selected stock object would be marked and freed on its release.
    if (life->stock) {
        return TRUE;
    }
    if (life->selections > 0) {
        // Until the last release the handle stays live, so lookups on it still work although
        // deletion was reported as done.
        life->deletePending = true;
        return TRUE;
    }
    Destroy(object);
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, LPVOID buffer) {
    // Copies no more than the caller's size, so a short buffer receives the front part of the
    // structure. The answer is the byte count copied, or the full size for a null buffer.
    auto copyOut = [&](const auto& value) {
        int need = static_cast<int>(sizeof(value));
        if (!buffer) {
            return need;
        }
        int n = std::min(need, size);
        if (n <= 0) {
            return 0;
        }
        std::memcpy(buffer, &value, static_cast<size_t>(n));
        return n;
    };
    if (BitmapObject* bitmap = AsBitmap(object)) {
        BITMAP bm;
        bm.bmType = 0;
        bm.bmWidth = bitmap->surface->Width();
        bm.bmHeight = bitmap->surface->Height();
        bm.bmPlanes = 1;
        bm.bmBitsPixel = bitmap->mono ? 1 : 32;
        // Uses the row padding CreateBitmap expects: a width of 10 gives 2 bytes in monochrome and
        // 40 in colour. The pixel pointer stays null, so callers cannot reach the bits this way.
        bm.bmWidthBytes = bitmap->mono ? (bm.bmWidth + 15) / 16 * 2 : bm.bmWidth * 4;
        bm.bmBits = nullptr;
        return copyOut(bm);
    }
    if (FontObject* font = AsFont(object)) {
        return copyOut(font->lf);
    }
    if (PenObject* pen = AsPen(object)) {
        LOGPEN lp;
        lp.lopnStyle = static_cast<UINT>(pen->style);
        // The pen width travels in x; y is set to zero.
        lp.lopnWidth = POINT{pen->width, 0};
        lp.lopnColor = pen->color;
        return copyOut(lp);
    }
    if (BrushObject* brush = AsBrush(object)) {
        LOGBRUSH lb;
        lb.lbStyle = brush->hollow ? BS_NULL : BS_SOLID;
        lb.lbColor = brush->color;
        return copyOut(lb);
    }
    // Regions have no structure here and answer 0, like unknown handles.
    return 0;
}

DWORD GetObjectType(HGDIOBJ object) {
    if (AsBitmap(object)) {
        return OBJ_BITMAP;
    }
    if (AsBrush(object)) {
        return OBJ_BRUSH;
    }
    if (AsPen(object)) {
        return OBJ_PEN;
    }
    if (AsFont(object)) {
        return OBJ_FONT;
    }
    if (AsRegion(object)) {
        return OBJ_REGION;
    }
    return 0;
}
