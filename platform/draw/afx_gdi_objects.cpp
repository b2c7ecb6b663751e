/*
 * Pairs GDI handles with C++ wrapper objects through two process-wide maps: one for wrappers that
 * own a handle by Attach, one for wrappers that FromHandle makes on demand. The create methods
 * obtain a handle and pass it to Adopt, which attaches or deletes it. FromHandle asks the owning
 * map first, so an attached wrapper wins over a temporary one. The base destructor deletes
 * whatever handle is still held, so a temporary wrapper must have its handle cleared before it is
 * dropped.
 */
#include "platform/draw/afx_gdi_objects.h"

#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/draw/afx_dc.h"
#include "platform/draw/gdi_objects.h"
#include "platform/draw/internal/wrapper_maps.h"
#include "platform/draw/loaders.h"
#include "platform/draw/region.h"
#include "platform/draw/sys_colors.h"

namespace {

// Handle to owning wrapper. The pointers are borrowed: the wrappers belong to whoever declared
// them. The map is never freed, so a wrapper with static storage can still detach while the
// program exits.
std::unordered_map<HGDIOBJ, CGdiObject*>& Permanent() {
    static auto* map = new std::unordered_map<HGDIOBJ, CGdiObject*>();
    return *map;
}

// This map does own its wrappers, so erasing an entry runs the wrapper's destructor.
std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>& Temporary() {
    static auto* map = new std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>();
    return *map;
}

// A temporary wrapper of the class that matches the handle's kind, so that
// CBitmap::FromHandle and friends answer real objects of their class.
std::unique_ptr<CGdiObject> WrapperFor(HGDIOBJ object) {
    switch (GetObjectType(object)) {
        case OBJ_BITMAP:
            return std::make_unique<CBitmap>();
        case OBJ_BRUSH:
            return std::make_unique<CBrush>();
        case OBJ_PEN:
            return std::make_unique<CPen>();
        case OBJ_FONT:
            return std::make_unique<CFont>();
        case OBJ_REGION:
            return std::make_unique<CRgn>();
        // Also reached for a handle of no listed kind. The plain base object then makes the cast
        // in Typed fail, so a typed FromHandle answers null.
        default:
            return std::make_unique<CGdiObject>();
    }
}

// Binds a freshly created object to the wrapper, or frees it when the
// wrapper already holds one.
BOOL Adopt(CGdiObject& wrapper, HGDIOBJ object) {
    if (!object) {
        return FALSE;
    }
    // Null is ruled out above, so Attach refuses only a wrapper that is in use. The old object
    // stays in place, and the new one, which nobody else knows, would leak if it were not deleted.
    if (!wrapper.Attach(object)) {
        DeleteObject(object);
        return FALSE;
    }
    return TRUE;
}

template <class T, class H>
T* Typed(H handle) {
    // Null when the handle is null or its wrapper is of another class, for example
    // CPen::FromHandle on a brush handle.
    return dynamic_cast<T*>(CGdiObject::FromHandle(handle));
}

}  // namespace

namespace kv::draw {

void ForgetTemporaryGdiWrapper(HGDIOBJ object) {
    // A wrapper whose object went away holds nothing, so that it can never
    // delete a later object that happens to get the same handle.
    auto permanent = Permanent().find(object);
    // An owning wrapper is emptied too, though the object itself belongs to its declarer and lives
    // on.
    if (permanent != Permanent().end()) {
        permanent->second->m_hObject = nullptr;
        Permanent().erase(permanent);
    }
    auto found = Temporary().find(object);
    if (found != Temporary().end()) {
        // Must come before the erase, whose destructor call would otherwise delete the handle.
        found->second->m_hObject = nullptr;
        Temporary().erase(found);
    }
}

void DeleteTemporaryGdiWrappers() {
    // The wrappers move to a local and die at the end of the function, after the loop has cleared
    // their handles; the GDI objects themselves survive.
    auto temporaries = std::move(Temporary());
    Temporary().clear();
    for (auto& [handle, wrapper] : temporaries) {
        wrapper->m_hObject = nullptr;
    }
}

}  // namespace kv::draw

CGdiObject::~CGdiObject() {
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) {
    if (!object) {
        return nullptr;
    }
    auto permanent = Permanent().find(object);
    if (permanent != Permanent().end()) {
        return permanent->second;
    }
    // Indexing inserts an empty pointer for a new handle, which is filled once; later calls get
    // the same wrapper back.
    std::unique_ptr<CGdiObject>& temporary = Temporary()[object];
    if (!temporary) {
        temporary = WrapperFor(object);
        // Set directly, because Attach would enter the temporary wrapper in the permanent map as
        // an owner.
        temporary->m_hObject = object;
    }
    return temporary.get();
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
    if (!object || m_hObject) {
        return FALSE;
    }
    m_hObject = object;
    // The wrapper attached last to a handle takes over its entry.
    Permanent()[object] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ object = m_hObject;
    if (object) {
        auto found = Permanent().find(object);
        // The entry may by now name another wrapper attached to the same handle; that one is left
        // alone.
        if (found != Permanent().end() && found->second == this) {
            Permanent().erase(found);
        }
    }
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) {
        return FALSE;
    }
    // Detach runs first, so the map entry is gone before the handle is freed, and the wrapper ends
    // up empty even if the global call fails.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int size, LPVOID buffer) const {
    return ::GetObject(m_hObject, size, buffer);
}

UINT CGdiObject::GetObjectType() const {
    return ::GetObjectType(m_hObject);
}

CPen* CPen::FromHandle(HPEN pen) {
    return Typed<CPen>(pen);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    return Adopt(*this, ::CreatePen(style, width, color));
}

CBrush* CBrush::FromHandle(HBRUSH brush) {
    return Typed<CBrush>(brush);
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    return Adopt(*this, ::CreateSolidBrush(color));
}

CFont* CFont::FromHandle(HFONT font) {
    return Typed<CFont>(font);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lf) {
    return Adopt(*this, ::CreateFontIndirect(lf));
}

int CFont::GetLogFont(LOGFONT* lf) const {
    return ::GetObject(m_hObject, sizeof(LOGFONT), lf);
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap) {
    return Typed<CBitmap>(bitmap);
}

BOOL CBitmap::LoadBitmap(UINT id) {
    // The id travels as a name made by MAKEINTRESOURCE, so both overloads share one loading path.
    return LoadBitmap(MAKEINTRESOURCE(id));
}

BOOL CBitmap::LoadBitmap(LPCTSTR name) {
    return Adopt(*this, ::LoadBitmap(nullptr, name));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return Adopt(*this, ::CreateCompatibleBitmap(dc ? dc->GetSafeHdc() : nullptr, width, height));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                           const void* bits) {
    return Adopt(*this, ::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

int CBitmap::GetBitmap(BITMAP* bm) const {
    return ::GetObject(m_hObject, sizeof(BITMAP), bm);
}

CRgn* CRgn::FromHandle(HRGN rgn) {
    return Typed<CRgn>(rgn);
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
    return Adopt(*this, ::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rc) {
    return Adopt(*this, ::CreateRectRgnIndirect(rc));
}

BOOL CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                              int ellipseHeight) {
    return Adopt(*this,
                 ::CreateRoundRectRgn(left, top, right, bottom, ellipseWidth, ellipseHeight));
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom) {
    ::SetRectRgn(*this, left, top, right, bottom);
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
    // The result goes into the region this wrapper already holds; no new handle is made. A null
    // operand passes as a null handle, as suits RGN_COPY, which reads only the first.
    return ::CombineRgn(*this, a ? HRGN(*a) : nullptr, b ? HRGN(*b) : nullptr, mode);
}

int CRgn::OffsetRgn(int dx, int dy) {
    return ::OffsetRgn(*this, dx, dy);
}

BOOL CRgn::PtInRegion(int x, int y) const {
    return ::PtInRegion(*this, x, y);
}

BOOL CRgn::RectInRegion(LPCRECT rc) const {
    return ::RectInRegion(*this, rc);
}

int CRgn::GetRgnBox(LPRECT box) const {
    return ::GetRgnBox(*this, box);
}

BOOL CRgn::EqualRgn(const CRgn* other) const {
    return other && ::EqualRgn(*this, *other);
}
