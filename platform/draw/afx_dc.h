// The framework's device-context wrapper.
#pragma once

#include <string_view>

#include "platform/draw/afx_gdi_objects.h"
#include "platform/draw/afx_types.h"
#include "platform/draw/gdi_types.h"

class CDC {
public:
    CDC() = default;
    // Deletes the DC it still holds.
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // The wrapper bound to the DC, or a temporary one (see CGdiObject::FromHandle).
    static CDC* FromHandle(HDC dc);
    BOOL Attach(HDC dc);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    // A memory DC compatible with dc (null: the screen).
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    // Each answers the wrapper of the object of that kind selected before.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    int SelectObject(CRgn* rgn);
    HGDIOBJ SelectObject(HGDIOBJ object);

    int SetBkMode(int mode);
    int GetBkMode() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT pt) { return SetViewportOrg(pt.x, pt.y); }

    int SelectClipRgn(CRgn* rgn);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rc);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(LPCRECT rc);
    int GetClipBox(LPRECT box) const;
    int GetDeviceCaps(int index) const;

    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, int srcWidth,
                    int srcHeight, DWORD rop);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    BOOL DrawState(CPoint pt, CSize size, HBITMAP bitmap, UINT flags, HBRUSH brush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, CBitmap* bitmap, UINT flags, CBrush* brush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, HICON icon, UINT flags, HBRUSH brush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, LPCTSTR text, UINT flags, BOOL prefixText = TRUE,
                   int count = 0, HBRUSH brush = nullptr);
    BOOL DrawIcon(int x, int y, HICON icon);
    BOOL DrawIcon(POINT pt, HICON icon) { return DrawIcon(pt.x, pt.y, icon); }

    // Like the framework's: these leave the background colour set to the fill colour.
    void FillSolidRect(LPCRECT rc, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillRect(LPCRECT rc, CBrush* brush);
    void FrameRect(LPCRECT rc, CBrush* brush);
    void InvertRect(LPCRECT rc);
    void DrawFocusRect(LPCRECT rc);
    BOOL DrawEdge(LPRECT rc, UINT edge, UINT flags);
    // Top and left in the first colour, bottom and right in the second, one pixel wide.
    void Draw3dRect(LPCRECT rc, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT pt) { return MoveTo(pt.x, pt.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT pt) { return LineTo(pt.x, pt.y); }
    BOOL Polyline(const POINT* points, int count);
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rc) { return Rectangle(rc->left, rc->top, rc->right, rc->bottom); }
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT pt, COLORREF color) { return SetPixel(pt.x, pt.y, color); }
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT pt) const { return GetPixel(pt.x, pt.y); }

    // Text in UTF-8. A CString passes through its conversion to LPCTSTR.
    int DrawText(LPCTSTR text, int count, LPRECT rc, UINT format);
    int DrawText(LPCTSTR text, LPRECT rc, UINT format) { return DrawText(text, -1, rc, format); }
    int DrawText(std::string_view text, LPRECT rc, UINT format);
    BOOL TextOut(int x, int y, LPCTSTR text, int count);
    BOOL TextOut(int x, int y, LPCTSTR text) { return TextOut(x, y, text, -1); }
    BOOL TextOut(int x, int y, std::string_view text);
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(LPCTSTR text) const { return GetTextExtent(text, -1); }
    CSize GetTextExtent(std::string_view text) const;
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;

    HDC m_hDC = nullptr;
    // The framework keeps a second DC for attribute queries; here it is always m_hDC.
    HDC m_hAttribDC = nullptr;
};

namespace kv::draw {

// Frees the temporary CDC wrappers that CDC::FromHandle made.
void DeleteTemporaryDCWrappers();

}  // namespace kv::draw
