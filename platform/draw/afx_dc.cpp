/*
 * Wraps a device-context handle in a CDC whose drawing methods pass it on to the global GDI
 * functions, and finds the wrapper for a given handle. Attached wrappers are listed in one map
 * that does not own them; wrappers made on demand live in a second map that does. FromHandle
 * searches the first before it uses the second. Since the destructor deletes whatever DC is still
 * held, code that drops a wrapper but not its DC has to clear the handles first.
 */
#include "platform/draw/afx_dc.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/draw/gdi.h"
#include "platform/draw/internal/wrapper_maps.h"

namespace {

// The map is allocated once and not destroyed, so a CDC with static storage can still detach
// itself while the program exits.
std::unordered_map<HDC, CDC*>& Permanent() {
    static auto* map = new std::unordered_map<HDC, CDC*>();
    return *map;
}

std::unordered_map<HDC, std::unique_ptr<CDC>>& Temporary() {
    static auto* map = new std::unordered_map<HDC, std::unique_ptr<CDC>>();
    return *map;
}

// Gives null when the wrapper found for the earlier object is not a T.
template <class T>
T* Previous(HGDIOBJ previous) {
    return dynamic_cast<T*>(CGdiObject::FromHandle(previous));
}

HDC Handle(const CDC* dc) {
    return dc ? dc->m_hDC : nullptr;
}

}  // namespace

namespace kv::draw {

// Unbinds attached wrappers as well as temporary ones. An attached CDC object lives on with null
// handles, so its destructor then has nothing to delete.
void ForgetTemporaryDCWrapper(HDC dc) {
    auto permanent = Permanent().find(dc);
    if (permanent != Permanent().end()) {
        permanent->second->m_hDC = permanent->second->m_hAttribDC = nullptr;
        Permanent().erase(permanent);
    }
    auto found = Temporary().find(dc);
    if (found != Temporary().end()) {
        // Clearing the handle must come before the erase, which destroys the wrapper and would
        // otherwise delete the DC.
        found->second->m_hDC = found->second->m_hAttribDC = nullptr;
        Temporary().erase(found);
    }
}

// Pointers that FromHandle took from the temporary map dangle after this; attached wrappers are
// untouched.
void DeleteTemporaryDCWrappers() {
    // The wrappers are moved to a local map and die at the end of the function, when the shared
    // map is already empty. The clear is needed because a moved-from map has no guaranteed
    // contents.
    auto temporaries = std::move(Temporary());
    Temporary().clear();
    for (auto& [handle, wrapper] : temporaries) {
        wrapper->m_hDC = wrapper->m_hAttribDC = nullptr;
    }
}

}  // namespace kv::draw

CDC::~CDC() {
    // Detach runs before the deletion, so the map no longer leads to this object when the DC goes.
    if (m_hDC) {
        ::DeleteDC(Detach());
    }
}

CDC* CDC::FromHandle(HDC dc) {
    if (!dc) {
        return nullptr;
    }
    auto permanent = Permanent().find(dc);
    if (permanent != Permanent().end()) {
        return permanent->second;
    }
    // Indexing inserts an empty slot for a new handle, and later calls get the same wrapper back.
    // The handle is set directly because Attach would list the temporary as permanent.
    std::unique_ptr<CDC>& temporary = Temporary()[dc];
    if (!temporary) {
        temporary = std::make_unique<CDC>();
        temporary->m_hDC = temporary->m_hAttribDC = dc;
    }
    return temporary.get();
}

// Refuses a null handle, and refuses to replace a DC already held. On success this object takes
// over deletion of the DC, and FromHandle prefers it to any temporary wrapper.
BOOL CDC::Attach(HDC dc) {
    if (!dc || m_hDC) {
        return FALSE;
    }
    m_hDC = m_hAttribDC = dc;
    Permanent()[dc] = this;
    return TRUE;
}

// Gives up the DC without deleting it; that duty passes to the caller.
HDC CDC::Detach() {
    HDC dc = m_hDC;
    if (dc) {
        auto found = Permanent().find(dc);
        // Attaching the same DC to a second CDC overwrites the entry, so the first may remove it
        // only while it still names this object.
        if (found != Permanent().end() && found->second == this) {
            Permanent().erase(found);
        }
    }
    m_hDC = m_hAttribDC = nullptr;
    return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
    HDC made = ::CreateCompatibleDC(Handle(dc));
    if (!made) {
        return FALSE;
    }
    // Attach fails when this CDC already holds a DC; the new one is then deleted so that it does
    // not leak.
    if (!Attach(made)) {
        ::DeleteDC(made);
        return FALSE;
    }
    return TRUE;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) {
        return FALSE;
    }
    return ::DeleteDC(Detach());
}

CPen* CDC::SelectObject(CPen* pen) {
    return Previous<CPen>(::SelectObject(m_hDC, pen ? pen->m_hObject : nullptr));
}

CBrush* CDC::SelectObject(CBrush* brush) {
    return Previous<CBrush>(::SelectObject(m_hDC, brush ? brush->m_hObject : nullptr));
}

CFont* CDC::SelectObject(CFont* font) {
    return Previous<CFont>(::SelectObject(m_hDC, font ? font->m_hObject : nullptr));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    return Previous<CBitmap>(::SelectObject(m_hDC, bitmap ? bitmap->m_hObject : nullptr));
}

// A region becomes the clip region instead of a selected object, so there is no previous object to
// answer.
CGdiObject* CDC::SelectObject(CGdiObject* object) {
    if (object && object->GetObjectType() == OBJ_REGION) {
        ::SelectClipRgn(m_hDC, static_cast<HRGN>(object->m_hObject));
        return nullptr;
    }
    return CGdiObject::FromHandle(::SelectObject(m_hDC, object ? object->m_hObject : nullptr));
}

int CDC::SelectObject(CRgn* rgn) {
    return SelectClipRgn(rgn);
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
    return ::SelectObject(m_hDC, object);
}

int CDC::SetBkMode(int mode) {
    return ::SetBkMode(m_hDC, mode);
}
int CDC::GetBkMode() const {
    return ::GetBkMode(m_hDC);
}
COLORREF CDC::SetBkColor(COLORREF color) {
    return ::SetBkColor(m_hDC, color);
}
COLORREF CDC::GetBkColor() const {
    return ::GetBkColor(m_hDC);
}
COLORREF CDC::SetTextColor(COLORREF color) {
    return ::SetTextColor(m_hDC, color);
}
COLORREF CDC::GetTextColor() const {
    return ::GetTextColor(m_hDC);
}
int CDC::SetStretchBltMode(int mode) {
    return ::SetStretchBltMode(m_hDC, mode);
}
int CDC::GetStretchBltMode() const {
    return ::GetStretchBltMode(m_hDC);
}

CPoint CDC::SetViewportOrg(int x, int y) {
    POINT previous{};
    ::SetViewportOrgEx(m_hDC, x, y, &previous);
    return previous;
}

// A null region removes the clip region.
int CDC::SelectClipRgn(CRgn* rgn) {
    return ::SelectClipRgn(m_hDC, rgn ? static_cast<HRGN>(rgn->m_hObject) : nullptr);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
    return ::IntersectClipRect(m_hDC, left, top, right, bottom);
}

// A null rectangle yields ERROR and leaves the clipping as it was.
int CDC::IntersectClipRect(LPCRECT rc) {
    return rc ? IntersectClipRect(rc->left, rc->top, rc->right, rc->bottom) : ERROR;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom) {
    return ::ExcludeClipRect(m_hDC, left, top, right, bottom);
}

int CDC::ExcludeClipRect(LPCRECT rc) {
    return rc ? ExcludeClipRect(rc->left, rc->top, rc->right, rc->bottom) : ERROR;
}

int CDC::GetClipBox(LPRECT box) const {
    return ::GetClipBox(m_hDC, box);
}
int CDC::GetDeviceCaps(int index) const {
    return ::GetDeviceCaps(m_hDC, index);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, Handle(src), srcX, srcY, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY,
                     int srcWidth, int srcHeight, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, width, height, Handle(src), srcX, srcY, srcWidth, srcHeight,
                        rop);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    return ::PatBlt(m_hDC, x, y, width, height, rop);
}

// The low four bits of the flags hold the image kind and are overwritten to match the overload:
// DSS_DISABLED | DST_ICON, 0x23, becomes 0x24 with DST_BITMAP. The state bits above them are kept.
BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP bitmap, UINT flags, HBRUSH brush) {
    return ::DrawState(m_hDC, brush, nullptr, reinterpret_cast<LPARAM>(bitmap), 0, pt.x, pt.y,
                       size.cx, size.cy, (flags & ~0x000Fu) | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* bitmap, UINT flags, CBrush* brush) {
    return DrawState(pt, size, bitmap ? static_cast<HBITMAP>(*bitmap) : nullptr, flags,
                     brush ? static_cast<HBRUSH>(*brush) : nullptr);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON icon, UINT flags, HBRUSH brush) {
    return ::DrawState(m_hDC, brush, nullptr, reinterpret_cast<LPARAM>(icon), 0, pt.x, pt.y,
                       size.cx, size.cy, (flags & ~0x000Fu) | DST_ICON);
}

// A count of 0, the default, means that the text is null-terminated and its length is worked out
// by DrawState.
BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR text, UINT flags, BOOL prefixText, int count,
                    HBRUSH brush) {
    UINT kind = prefixText ? DST_PREFIXTEXT : DST_TEXT;
    return ::DrawState(m_hDC, brush, nullptr, reinterpret_cast<LPARAM>(text),
                       static_cast<WPARAM>(count), pt.x, pt.y, size.cx, size.cy,
                       (flags & ~0x000Fu) | kind);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    return ::DrawIcon(m_hDC, x, y, icon);
}

void CDC::FillSolidRect(LPCRECT rc, COLORREF color) {
    if (!rc) {
        return;
    }
    // The framework fills through the background colour and leaves it set.
    ::SetBkColor(m_hDC, color);
    // Swapped edges are put in order, so negative sizes fill too; Draw3dRect relies on this.
    RECT normal{std::min(rc->left, rc->right), std::min(rc->top, rc->bottom),
                std::max(rc->left, rc->right), std::max(rc->top, rc->bottom)};
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(m_hDC, &normal, brush);
    ::DeleteObject(brush);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    RECT rc{x, y, x + cx, y + cy};
    FillSolidRect(&rc, color);
}

void CDC::FillRect(LPCRECT rc, CBrush* brush) {
    ::FillRect(m_hDC, rc, brush ? static_cast<HBRUSH>(*brush) : nullptr);
}

void CDC::FrameRect(LPCRECT rc, CBrush* brush) {
    ::FrameRect(m_hDC, rc, brush ? static_cast<HBRUSH>(*brush) : nullptr);
}

void CDC::InvertRect(LPCRECT rc) {
    ::InvertRect(m_hDC, rc);
}
void CDC::DrawFocusRect(LPCRECT rc) {
    ::DrawFocusRect(m_hDC, rc);
}
BOOL CDC::DrawEdge(LPRECT rc, UINT edge, UINT flags) {
    return ::DrawEdge(m_hDC, rc, edge, flags);
}

void CDC::Draw3dRect(LPCRECT rc, COLORREF topLeft, COLORREF bottomRight) {
    if (rc) {
        Draw3dRect(rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top, topLeft,
                   bottomRight);
    }
}

// The right and bottom strips are drawn backwards from the outer edge. With x = 10 and cx = 20,
// the right strip runs from 30 to 29 and fills column 29, the last one inside. The top and left
// strips stop one pixel short, leaving the top-right and bottom-left corners to the second colour.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

CPoint CDC::MoveTo(int x, int y) {
    POINT previous{};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

BOOL CDC::LineTo(int x, int y) {
    return ::LineTo(m_hDC, x, y);
}
BOOL CDC::Polyline(const POINT* points, int count) {
    return ::Polyline(m_hDC, points, count);
}
BOOL CDC::Polygon(const POINT* points, int count) {
    return ::Polygon(m_hDC, points, count);
}
BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    return ::Rectangle(m_hDC, left, top, right, bottom);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    return ::SetPixel(m_hDC, x, y, color);
}
COLORREF CDC::GetPixel(int x, int y) const {
    return ::GetPixel(m_hDC, x, y);
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rc, UINT format) {
    return ::DrawText(m_hDC, text, count, rc, format);
}

// The length is passed explicitly, so the view need not be null-terminated.
int CDC::DrawText(std::string_view text, LPRECT rc, UINT format) {
    return ::DrawText(m_hDC, text.data(), static_cast<int>(text.size()), rc, format);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count) {
    return ::TextOut(m_hDC, x, y, text, count);
}

BOOL CDC::TextOut(int x, int y, std::string_view text) {
    return ::TextOut(m_hDC, x, y, text.data(), static_cast<int>(text.size()));
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
    // Starts at zero, so a failed measurement that writes nothing answers an empty size.
    SIZE size{};
    ::GetTextExtentPoint32(m_hDC, text, count, &size);
    return size;
}

CSize CDC::GetTextExtent(std::string_view text) const {
    return GetTextExtent(text.data(), static_cast<int>(text.size()));
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const {
    return ::GetTextMetrics(m_hDC, metrics);
}
