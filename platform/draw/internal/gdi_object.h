// The objects behind GDI handles, and the table of live handles that keeps a
// stale or foreign handle from ever being followed.
#pragma once

#include <memory>

#include "platform/draw/gdi_types.h"
#include "platform/draw/internal/region_data.h"
#include "platform/draw/surface.h"

namespace kv::draw {

struct FontFace;

// What every object kind shares: stock objects live for ever, and an object
// deleted while selected into a DC is freed when the last DC lets go.
struct ObjectLife {
    bool stock = false;
    int selections = 0;
    bool deletePending = false;
    virtual ~ObjectLife() = default;
};

struct BitmapObject final : HBITMAP__, ObjectLife {
    std::shared_ptr<Surface> surface;
    bool mono = false;
};

struct BrushObject final : HBRUSH__, ObjectLife {
    bool hollow = false;
    COLORREF color = 0;
};

struct PenObject final : HPEN__, ObjectLife {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct FontObject final : HFONT__, ObjectLife {
    LOGFONT lf;
    std::shared_ptr<const FontFace> face;  // made on first use
};

struct RegionObject final : HRGN__, ObjectLife {
    RegionData data;
};

// Registers a new object and answers its handle.
template <class T>
T* Register(std::unique_ptr<T> object);
void RegisterObject(HGDIOBJ object);
bool IsLive(HGDIOBJ object);

BitmapObject* AsBitmap(HGDIOBJ object);
BrushObject* AsBrush(HGDIOBJ object);
PenObject* AsPen(HGDIOBJ object);
FontObject* AsFont(HGDIOBJ object);
RegionObject* AsRegion(HGDIOBJ object);
ObjectLife* LifeOf(HGDIOBJ object);

// Selection bookkeeping of DCs.
void Retain(HGDIOBJ object);
void Release(HGDIOBJ object);

BitmapObject* NewBitmap(int width, int height, bool mono);
// A bitmap on pixels made elsewhere.
BitmapObject* NewBitmapOn(std::shared_ptr<Surface> surface, bool mono);
RegionObject* NewRegion(RegionData data);

// Stock objects by GetStockObject kind, and the DC's default 1 x 1 bitmap.
HGDIOBJ Stock(int kind);
BitmapObject* StockBitmap();

// The colour a monochrome target keeps of a colour: black or white.
COLORREF MonoColor(COLORREF color);

template <class T>
T* Register(std::unique_ptr<T> object) {
    T* raw = object.release();
    RegisterObject(raw);
    return raw;
}

}  // namespace kv::draw
