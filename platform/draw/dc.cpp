/*
 * Keeps a table of the device contexts in use, holds the drawing state of each and turns it into
 * clipped pixel writes. A handle is looked up in the table before its fields are read, so a
 * deleted one gives a failure value; the lock guards the table, not those fields. Selected objects
 * are held by reference from selection until they are replaced or the DC is deleted. DrawTarget
 * takes the surface, offset and clip from a DC when it is built, writes pixels in surface
 * coordinates and reports the damaged box when it is destroyed.
 */
#include "platform/draw/dc.h"

#include <cairo.h>

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "platform/draw/gdi_objects.h"
#include "platform/draw/internal/dc_state.h"
#include "platform/draw/internal/wrapper_maps.h"
#include "platform/draw/rect_ops.h"

namespace kv::draw {
namespace {

// Stands for no limit in a clip, yet is small enough that origins and viewports can be added
// without overflowing 32 bits.
constexpr LONG kUnbounded = 1 << 28;

std::mutex& DCLock() {
    static std::mutex lock;
    return lock;
}

// Callers hold DCLock() while they use the table. It is never freed, so a DC deleted while the
// program exits still finds it.
std::unordered_set<HDC>& LiveDCs() {
    static auto* table = new std::unordered_set<HDC>();
    return *table;
}

// Takes one reference on each starting object, which DeleteDC or a later Swap gives back. Only
// memory DCs get a bitmap here; the callers set a surface for the other kinds.
HDC NewDC(HDC__::Kind kind) {
    HDC dc = new HDC__;
    dc->kind = kind;
    dc->brush = AsBrush(Stock(WHITE_BRUSH));
    dc->pen = AsPen(Stock(BLACK_PEN));
    dc->font = AsFont(Stock(SYSTEM_FONT));
    if (kind == HDC__::Kind::Memory) {
        dc->bitmap = StockBitmap();
        Retain(dc->bitmap);
    }
    Retain(dc->brush), Retain(dc->pen), Retain(dc->font);
    std::lock_guard guard(DCLock());
    LiveDCs().insert(dc);
    return dc;
}

HDC Live(HDC dc) {
    return IsLiveDC(dc) ? dc : nullptr;
}

// A memory DC draws into its selected bitmap, other kinds into a surface of their own. The answer
// can be null and is only borrowed.
Surface* SurfaceOf(HDC dc) {
    if (dc->kind == HDC__::Kind::Memory) {
        return dc->bitmap ? dc->bitmap->surface.get() : nullptr;
    }
    return dc->surface.get();
}

// The clip in surface pixels: the surface, the DC's own clip and the clip it
// was made with.
RegionData EffectiveClip(HDC dc, const Surface& s) {
    RegionData clip = RegionData::FromRect(RECT{0, 0, s.Width(), s.Height()});
    if (dc->baseClip) {
        clip = RegionData::Combine(clip, *dc->baseClip, RGN_AND);
    }
    if (dc->clip) {
        RegionData own = *dc->clip;
        // The own clip is kept relative to the DC's origin, with the viewport already added by
        // IntersectClipRect and ExcludeClipRect. So only the origin is added: a left edge of 10
        // with origin 100 becomes 110. baseClip is in surface pixels already.
        own.Offset(dc->origin.x, dc->origin.y);
        clip = RegionData::Combine(clip, own, RGN_AND);
    }
    return clip;
}

// Where logical (0, 0) lies on the surface: origin (100, 50) and viewport (5, 5) give (105, 55).
POINT LogicalOffset(HDC dc) {
    return POINT{dc->origin.x + dc->viewport.x, dc->origin.y + dc->viewport.y};
}

// Makes a missing clip explicit, so that the callers have a region to cut from.
RegionData& OwnClip(HDC dc) {
    if (!dc->clip) {
        dc->clip = RegionData::FromRect(RECT{-kUnbounded, -kUnbounded, kUnbounded, kUnbounded});
    }
    return *dc->clip;
}

// The new object is retained before the old one is released. When both are the same, the other
// order could give up the last reference to an object that is about to stay selected.
template <class T>
HGDIOBJ Swap(T*& slot, T* object) {
    T* previous = slot;
    Retain(object);
    slot = object;
    Release(previous);
    return previous;
}

}  // namespace

bool IsLiveDC(HDC dc) {
    if (!dc) {
        return false;
    }
    std::lock_guard guard(DCLock());
    return LiveDCs().count(dc) != 0;
}

// Clip and offset are taken once, so later changes to the DC do not reach this target. For a DC
// that is not live or has no surface the clip list stays empty, and the drawing methods then touch
// no pixel.
DrawTarget::DrawTarget(HDC dc) {
    if (!IsLiveDC(dc)) {
        return;
    }
    surface_ = SurfaceOf(dc);
    if (!surface_) {
        return;
    }
    // A loaded bitmap may share its pixels with other loads of it.
    surface_->Own();
    mono_ = dc->kind == HDC__::Kind::Memory && dc->bitmap->mono;
    offset_ = LogicalOffset(dc);
    // Without clips the whole surface is one rectangle and the region work is skipped. An empty
    // surface adds none.
    if (!dc->baseClip && !dc->clip) {
        if (surface_->Width() > 0 && surface_->Height() > 0) {
            clip_.push_back(RECT{0, 0, surface_->Width(), surface_->Height()});
        }
    } else {
        clip_ = EffectiveClip(dc, *surface_).Rects();
    }
}

// The pixels were written behind cairo's back, so cairo must be told before it uses the surface
// again. One call covers the whole damaged box.
DrawTarget::~DrawTarget() {
    if (surface_ && !IsRectEmpty(&damage_)) {
        cairo_surface_mark_dirty_rectangle(surface_->CairoSurface(), damage_.left, damage_.top,
                                           damage_.right - damage_.left,
                                           damage_.bottom - damage_.top);
        surface_->AddDamage(damage_);
    }
}

bool DrawTarget::Visible(LONG sx, LONG sy) const {
    for (const RECT& rc : clip_) {
        if (sx >= rc.left && sx < rc.right && sy >= rc.top && sy < rc.bottom) {
            return true;
        }
    }
    return false;
}

// Keeps a single bounding box: (0, 0, 2, 2) and (8, 8, 10, 10) become (0, 0, 10, 10).
void DrawTarget::Damage(const RECT& rc) {
    if (IsRectEmpty(&damage_)) {
        damage_ = rc;
    } else {
        UnionRect(&damage_, &damage_, &rc);
    }
}

// Narrows the clip for the rest of the target's life. Rectangles that miss rc drop out, possibly
// leaving none.
void DrawTarget::Restrict(const RECT& rc) {
    std::vector<RECT> narrowed;
    for (const RECT& c : clip_) {
        RECT cut;
        if (IntersectRect(&cut, &c, &rc)) {
            narrowed.push_back(cut);
        }
    }
    clip_ = std::move(narrowed);
}

// For pixels already written to the surface within rc: on a monochrome bitmap they are reduced to
// its two colours, and the part inside the clip is recorded as damage.
void DrawTarget::Settle(const RECT& rc) {
    for (const RECT& c : clip_) {
        RECT cut;
        if (!IntersectRect(&cut, &c, &rc)) {
            continue;
        }
        if (mono_) {
            for (LONG y = cut.top; y < cut.bottom; ++y) {
                std::uint32_t* p = PixelAt(*surface_, cut.left, y);
                for (LONG x = cut.left; x < cut.right; ++x, ++p) {
                    *p = ToPixel(MonoColor(FromPixel(*p)));
                }
            }
        }
        Damage(cut);
    }
}

void DrawTarget::Plot(LONG sx, LONG sy, COLORREF color) {
    if (Visible(sx, sy)) {
        *PixelAt(*surface_, sx, sy) = ToPixel(Map(color));
        Damage(RECT{sx, sy, sx + 1, sy + 1});
    }
}

// sx1 is excluded, so equal ends draw nothing.
void DrawTarget::FillSpan(LONG sy, LONG sx0, LONG sx1, COLORREF color) {
    FillRect(RECT{sx0, sy, sx1, sy + 1}, color);
}

void DrawTarget::FillRect(RECT rc, COLORREF color) {
    std::uint32_t p = ToPixel(Map(color));
    for (const RECT& c : clip_) {
        RECT cut;
        if (!IntersectRect(&cut, &rc, &c)) {
            continue;
        }
        for (LONG y = cut.top; y < cut.bottom; ++y) {
            std::fill_n(PixelAt(*surface_, cut.left, y), cut.right - cut.left, p);
        }
        Damage(cut);
    }
}

HDC CreateScreenDC() {
    // One 1 x 1 surface serves all screen DCs, so they see each other's pixel.
    static auto screen = std::make_shared<Surface>(1, 1);
    HDC dc = NewDC(HDC__::Kind::Screen);
    dc->surface = screen;
    return dc;
}

HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, HRGN clip) {
    if (!surface) {
        return nullptr;
    }
    HDC dc = NewDC(HDC__::Kind::Surface);
    dc->surface = std::move(surface);
    dc->origin = origin;
    if (clip) {
        RegionObject* rgn = AsRegion(clip);
        // The region is copied, so the caller may delete it afterwards. A non-null handle sets
        // baseClip even if it is no region, so a bad handle is not taken as no clip.
        dc->baseClip = rgn ? rgn->data : RegionData();
    }
    return dc;
}

// Shares ownership, unlike SurfaceOf: the surface stays valid after the DC or bitmap is gone.
std::shared_ptr<Surface> DCSurface(HDC dc) {
    if (!IsLiveDC(dc)) {
        return nullptr;
    }
    if (dc->kind == HDC__::Kind::Memory) {
        return dc->bitmap ? dc->bitmap->surface : nullptr;
    }
    return dc->surface;
}

// Includes the viewport. A dead DC gives (0, 0), which a live one can give too.
POINT DCOrigin(HDC dc) {
    return IsLiveDC(dc) ? LogicalOffset(dc) : POINT{};
}

RECT DCClipBoxOnSurface(HDC dc) {
    if (!IsLiveDC(dc) || !SurfaceOf(dc)) {
        return RECT{};
    }
    return EffectiveClip(dc, *SurfaceOf(dc)).Box();
}

bool IsMemoryDC(HDC dc) {
    return IsLiveDC(dc) && dc->kind == HDC__::Kind::Memory;
}

std::shared_ptr<Surface> BitmapSurface(HBITMAP bitmap) {
    BitmapObject* b = AsBitmap(bitmap);
    return b ? b->surface : nullptr;
}

}  // namespace kv::draw

using namespace kv::draw;

// Null is accepted, but a handle that is no longer live is refused.
HDC CreateCompatibleDC(HDC dc) {
    if (dc && !IsLiveDC(dc)) {
        return nullptr;
    }
    return NewDC(HDC__::Kind::Memory);
}

BOOL DeleteDC(HDC dc) {
    if (!IsLiveDC(dc)) {
        return FALSE;
    }
    {
        // Out of the table first, so that lookups fail before the fields are released. The lock
        // ends with this block and is not held during the clean-up.
        std::lock_guard guard(DCLock());
        LiveDCs().erase(dc);
    }
    ForgetTemporaryDCWrapper(dc);
    Release(dc->bitmap), Release(dc->brush), Release(dc->pen), Release(dc->font);
    delete dc;
    return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if ((dc && !IsLiveDC(dc)) || width < 0 || height < 0) {
        return nullptr;
    }
    if (width == 0 || height == 0) {
        return StockBitmap();
    }
    // A new memory DC holds the monochrome stock bitmap, so a bitmap made to match it is
    // monochrome as well. For a colour bitmap, pass null, a screen or surface DC, or a memory DC
    // with a colour bitmap selected.
    bool mono = dc && dc->kind == HDC__::Kind::Memory && dc->bitmap && dc->bitmap->mono;
    BitmapObject* bitmap = NewBitmap(width, height, mono);
    // A surface of another size than asked for counts as a failed creation.
    if (bitmap->surface->Width() != width || bitmap->surface->Height() != height) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    ObjectLife* life = LifeOf(object);
    if (!Live(dc) || !life || life->deletePending) {
        return nullptr;
    }
    if (BitmapObject* bitmap = AsBitmap(object)) {
        // Other kinds of DC draw on their own surface and have no use for a bitmap.
        if (dc->kind != HDC__::Kind::Memory) {
            return nullptr;
        }
        // A bitmap is drawn through one DC at a time.
        if (bitmap != dc->bitmap && !bitmap->stock && bitmap->selections > 0) {
            return nullptr;
        }
        return Swap(dc->bitmap, bitmap);
    }
    if (BrushObject* brush = AsBrush(object)) {
        return Swap(dc->brush, brush);
    }
    if (PenObject* pen = AsPen(object)) {
        return Swap(dc->pen, pen);
    }
    if (FontObject* font = AsFont(object)) {
        return Swap(dc->font, font);
    }
    if (AsRegion(object)) {
        // The number answered is a region kind in pointer form, not an object to select back
        // later.
        return reinterpret_cast<HGDIOBJ>(
            static_cast<INT_PTR>(SelectClipRgn(dc, static_cast<HRGN>(object))));
    }
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT kind) {
    if (!Live(dc)) {
        return nullptr;
    }
    switch (kind) {
        case OBJ_BITMAP:
            return dc->bitmap;
        case OBJ_BRUSH:
            return dc->brush;
        case OBJ_PEN:
            return dc->pen;
        case OBJ_FONT:
            return dc->font;
        default:
            return nullptr;
    }
}

int SetBkMode(HDC dc, int mode) {
    if (!Live(dc) || (mode != OPAQUE && mode != TRANSPARENT)) {
        return 0;
    }
    // The old mode is 1 or 2 once set through here, so the 0 above is distinct as the failure
    // answer.
    return std::exchange(dc->bkMode, mode);
}

int GetBkMode(HDC dc) {
    return Live(dc) ? dc->bkMode : 0;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    // The top byte is dropped, so a colour stored here can never equal CLR_INVALID, the failure
    // answer.
    return Live(dc) ? std::exchange(dc->bkColor, color & 0xFFFFFF) : CLR_INVALID;
}

COLORREF GetBkColor(HDC dc) {
    return Live(dc) ? dc->bkColor : CLR_INVALID;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return Live(dc) ? std::exchange(dc->textColor, color & 0xFFFFFF) : CLR_INVALID;
}

COLORREF GetTextColor(HDC dc) {
    return Live(dc) ? dc->textColor : CLR_INVALID;
}

int SetStretchBltMode(HDC dc, int mode) {
    if (!Live(dc) || mode < BLACKONWHITE || mode > HALFTONE) {
        return 0;
    }
    return std::exchange(dc->stretchMode, mode);
}

int GetStretchBltMode(HDC dc) {
    return Live(dc) ? dc->stretchMode : 0;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
    if (!Live(dc)) {
        return FALSE;
    }
    if (previous) {
        *previous = dc->position;
    }
    dc->position = POINT{x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, LPPOINT pos) {
    if (!Live(dc) || !pos) {
        return FALSE;
    }
    *pos = dc->position;
    return TRUE;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    if (!Live(dc)) {
        return FALSE;
    }
    if (previous) {
        *previous = dc->viewport;
    }
    dc->viewport = POINT{x, y};
    return TRUE;
}

BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
    if (!Live(dc)) {
        return FALSE;
    }
    // Going through SetViewportOrgEx hands back the viewport from before the move.
    return SetViewportOrgEx(dc, dc->viewport.x + dx, dc->viewport.y + dy, previous);
}

int SelectClipRgn(HDC dc, HRGN rgn) {
    if (!Live(dc)) {
        return ERROR;
    }
    if (!rgn) {
        // Removes only the DC's own clip; the one it was made with stays in force.
        dc->clip.reset();
        return SIMPLEREGION;
    }
    RegionObject* r = AsRegion(rgn);
    if (!r) {
        return ERROR;
    }
    dc->clip = r->data;
    // Describes the region given, not what is left of it on the surface.
    return r->data.Kind();
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!Live(dc)) {
        return ERROR;
    }
    // The viewport is added now, so moving it later does not move the clip. With viewport x = 10,
    // a left of 0 is stored as 10.
    RECT rc{left + dc->viewport.x, top + dc->viewport.y, right + dc->viewport.x,
            bottom + dc->viewport.y};
    RegionData& clip = OwnClip(dc);
    clip = RegionData::Combine(clip, RegionData::FromRect(rc), RGN_AND);
    return clip.Kind();
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!Live(dc)) {
        return ERROR;
    }
    RECT rc{left + dc->viewport.x, top + dc->viewport.y, right + dc->viewport.x,
            bottom + dc->viewport.y};
    RegionData& clip = OwnClip(dc);
    // On a DC without a clip of its own this cuts a hole in the unbounded rectangle.
    clip = RegionData::Combine(clip, RegionData::FromRect(rc), RGN_DIFF);
    return clip.Kind();
}

int GetClipBox(HDC dc, LPRECT box) {
    if (!Live(dc) || !box) {
        return ERROR;
    }
    Surface* s = SurfaceOf(dc);
    if (!s) {
        *box = RECT{};
        return NULLREGION;
    }
    RegionData clip = EffectiveClip(dc, *s);
    *box = clip.Box();
    // The box is in surface pixels until here; taking the offset away makes it logical again.
    POINT offset = LogicalOffset(dc);
    OffsetRect(box, -offset.x, -offset.y);
    return clip.Kind();
}

int GetDeviceCaps(HDC dc, int index) {
    if (!Live(dc)) {
        return 0;
    }
    Surface* s = SurfaceOf(dc);
    switch (index) {
        case BITSPIXEL:
            return dc->kind == HDC__::Kind::Memory && dc->bitmap && dc->bitmap->mono ? 1 : 32;
        case PLANES:
            return 1;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return 96;
        case HORZRES:
            return s ? s->Width() : 0;
        case VERTRES:
            return s ? s->Height() : 0;
        default:
            return 0;
    }
}
