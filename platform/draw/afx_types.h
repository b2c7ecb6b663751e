// The framework's point, size and rectangle value types.
#pragma once

#include "platform/draw/rect_ops.h"
#include "platform/win/types.h"

// Named ahead because operators of CPoint return them; those bodies follow further down, once both
// classes are complete.
class CSize;
class CRect;

// Adds neither data nor virtual methods to POINT, so the layout is the same. CRect relies on that
// when it presents its corners as CPoint references.
class CPoint : public POINT {
public:
    CPoint() noexcept : POINT{0, 0} {}
    CPoint(int x, int y) noexcept : POINT{x, y} {}
    CPoint(POINT pt) noexcept : POINT(pt) {}
    CPoint(SIZE size) noexcept : POINT{size.cx, size.cy} {}
    // A packed point, as in an LPARAM or a DWORD from a message.
    explicit CPoint(LPARAM packed) noexcept : POINT{GET_X_LPARAM(packed), GET_Y_LPARAM(packed)} {}

    void Offset(int dx, int dy) noexcept { x += dx, y += dy; }
    void Offset(POINT pt) noexcept { Offset(pt.x, pt.y); }
    void Offset(SIZE size) noexcept { Offset(size.cx, size.cy); }

    bool operator==(POINT pt) const noexcept { return x == pt.x && y == pt.y; }
    bool operator!=(POINT pt) const noexcept { return !(*this == pt); }
    CPoint& operator+=(SIZE size) noexcept { return Offset(size), *this; }
    // Subtraction negates and reuses Offset: (10, 10) -= (3, 4) gives (7, 6).
    CPoint& operator-=(SIZE size) noexcept { return Offset(-size.cx, -size.cy), *this; }
    CPoint& operator+=(POINT pt) noexcept { return Offset(pt), *this; }
    CPoint& operator-=(POINT pt) noexcept { return Offset(-pt.x, -pt.y), *this; }
    CPoint operator+(SIZE size) const noexcept { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const noexcept { return CPoint(x - size.cx, y - size.cy); }
    CPoint operator+(POINT pt) const noexcept { return CPoint(x + pt.x, y + pt.y); }
    // The difference of two points is a distance, hence a CSize, while taking a size from a point
    // gives another point.
    inline CSize operator-(POINT pt) const noexcept;
    CPoint operator-() const noexcept { return CPoint(-x, -y); }
    // With a rectangle on the right, the result is a moved copy of that rectangle.
    inline CRect operator+(const RECT& rc) const noexcept;
    inline CRect operator-(const RECT& rc) const noexcept;
};

// Like CPoint, a plain SIZE with operators and no data of its own. It converts implicitly from
// POINT, and CPoint from SIZE.
class CSize : public SIZE {
public:
    CSize() noexcept : SIZE{0, 0} {}
    CSize(int cx, int cy) noexcept : SIZE{cx, cy} {}
    CSize(SIZE size) noexcept : SIZE(size) {}
    CSize(POINT pt) noexcept : SIZE{pt.x, pt.y} {}

    bool operator==(SIZE size) const noexcept { return cx == size.cx && cy == size.cy; }
    bool operator!=(SIZE size) const noexcept { return !(*this == size); }
    CSize& operator+=(SIZE size) noexcept { return cx += size.cx, cy += size.cy, *this; }
    CSize& operator-=(SIZE size) noexcept { return cx -= size.cx, cy -= size.cy, *this; }
    CSize operator+(SIZE size) const noexcept { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const noexcept { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const noexcept { return CSize(-cx, -cy); }
    // With a point on the right, the result is a point: size (10, 10) minus point (3, 4) gives
    // point (7, 6).
    CPoint operator+(POINT pt) const noexcept { return CPoint(cx + pt.x, cy + pt.y); }
    CPoint operator-(POINT pt) const noexcept { return CPoint(cx - pt.x, cy - pt.y); }
};

inline CSize CPoint::operator-(POINT pt) const noexcept {
    return CSize(x - pt.x, y - pt.y);
}

// A RECT with operators. The constructors do not order the edges, so left may exceed right and
// Width may be negative until NormalizeRect is called.
class CRect : public RECT {
public:
    CRect() noexcept : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) noexcept : RECT{l, t, r, b} {}
    CRect(const RECT& rc) noexcept : RECT(rc) {}
    // The pointer is read at once and must not be null.
    CRect(LPCRECT rc) noexcept : RECT(*rc) {}
    // Origin and extent: point (10, 20) with size (30, 40) gives {10, 20, 40, 60}. The next
    // constructor takes two corners instead, so the type of the second argument decides.
    CRect(POINT pt, SIZE size) noexcept : RECT{pt.x, pt.y, pt.x + size.cx, pt.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight) noexcept
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    int Width() const noexcept { return right - left; }
    int Height() const noexcept { return bottom - top; }
    CSize Size() const noexcept { return CSize(Width(), Height()); }
    // References into the rectangle, as the framework gives them.
    CPoint& TopLeft() noexcept { return *reinterpret_cast<CPoint*>(&left); }
    // Relies on right and bottom lying next to each other like the x and y of a POINT. Writing
    // through the reference moves that corner alone and so resizes the rectangle.
    CPoint& BottomRight() noexcept { return *reinterpret_cast<CPoint*>(&right); }
    const CPoint& TopLeft() const noexcept { return *reinterpret_cast<const CPoint*>(&left); }
    const CPoint& BottomRight() const noexcept { return *reinterpret_cast<const CPoint*>(&right); }
    // Integer division rounds towards zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    CPoint CenterPoint() const noexcept { return CPoint((left + right) / 2, (top + bottom) / 2); }

    // Let a CRect be passed where a rectangle pointer is wanted; a const one yields only a
    // read-only pointer.
    operator LPRECT() noexcept { return this; }
    operator LPCRECT() const noexcept { return this; }

    BOOL IsRectEmpty() const noexcept { return ::IsRectEmpty(this); }
    BOOL PtInRect(POINT pt) const noexcept { return ::PtInRect(this, pt); }
    void SetRect(int l, int t, int r, int b) noexcept { ::SetRect(this, l, t, r, b); }
    void SetRect(POINT topLeft, POINT bottomRight) noexcept {
        ::SetRect(this, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    void SetRectEmpty() noexcept { ::SetRectEmpty(this); }
    void CopyRect(LPCRECT src) noexcept { ::CopyRect(this, src); }
    BOOL EqualRect(LPCRECT rc) const noexcept { return ::EqualRect(this, rc); }

    void InflateRect(int dx, int dy) noexcept { ::InflateRect(this, dx, dy); }
    void InflateRect(SIZE size) noexcept { ::InflateRect(this, size.cx, size.cy); }
    // The argument is four margins, one for each side, not an area: {1, 2, 3, 4} turns {10, 10,
    // 20, 20} into {9, 8, 23, 24}.
    void InflateRect(LPCRECT rc) noexcept {
        left -= rc->left, top -= rc->top, right += rc->right, bottom += rc->bottom;
    }
    void InflateRect(int l, int t, int r, int b) noexcept {
        left -= l, top -= t, right += r, bottom += b;
    }
    // Shrinks each side by the amount, so the width drops by twice dx: (2, 3) turns {0, 0, 10, 10}
    // into {2, 3, 8, 7}.
    void DeflateRect(int dx, int dy) noexcept { ::InflateRect(this, -dx, -dy); }
    void DeflateRect(SIZE size) noexcept { ::InflateRect(this, -size.cx, -size.cy); }
    void DeflateRect(LPCRECT rc) noexcept {
        left += rc->left, top += rc->top, right -= rc->right, bottom -= rc->bottom;
    }
    // Nothing stops the edges from crossing: 6 off the left and 6 off the right of a rectangle
    // from 0 to 10 leaves left at 6 and right at 4.
    void DeflateRect(int l, int t, int r, int b) noexcept {
        left += l, top += t, right -= r, bottom -= b;
    }
    void OffsetRect(int dx, int dy) noexcept { ::OffsetRect(this, dx, dy); }
    void OffsetRect(POINT pt) noexcept { ::OffsetRect(this, pt.x, pt.y); }
    void OffsetRect(SIZE size) noexcept { ::OffsetRect(this, size.cx, size.cy); }
    // The right edge must be moved first, while the old left is still known. With left 2, right 10
    // and x 5, right becomes 13 and left 5, so the width stays 8.
    void MoveToX(int x) noexcept { right += x - left, left = x; }
    void MoveToY(int y) noexcept { bottom += y - top, top = y; }
    void MoveToXY(int x, int y) noexcept { MoveToX(x), MoveToY(y); }
    void MoveToXY(POINT pt) noexcept { MoveToXY(pt.x, pt.y); }
    void NormalizeRect() noexcept;
    BOOL IntersectRect(LPCRECT a, LPCRECT b) noexcept { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(LPCRECT a, LPCRECT b) noexcept { return ::UnionRect(this, a, b); }
    BOOL SubtractRect(LPCRECT a, LPCRECT b) noexcept { return ::SubtractRect(this, a, b); }

    CRect& operator=(const RECT& rc) noexcept { return ::CopyRect(this, &rc), *this; }
    bool operator==(const RECT& rc) const noexcept { return ::EqualRect(this, &rc) != 0; }
    bool operator!=(const RECT& rc) const noexcept { return !(*this == rc); }
    // The type of the operand picks the action here and in the operators below: a point or a size
    // moves the rectangle, a rectangle pointer grows or shrinks it by margins.
    CRect& operator+=(POINT pt) noexcept { return OffsetRect(pt), *this; }
    CRect& operator+=(SIZE size) noexcept { return OffsetRect(size), *this; }
    CRect& operator+=(LPCRECT rc) noexcept { return InflateRect(rc), *this; }
    CRect& operator-=(POINT pt) noexcept { return OffsetRect(-pt.x, -pt.y), *this; }
    CRect& operator-=(SIZE size) noexcept { return OffsetRect(-size.cx, -size.cy), *this; }
    CRect& operator-=(LPCRECT rc) noexcept { return DeflateRect(rc), *this; }
    // This rectangle is both an input and the output of the call. The BOOL result is dropped, so
    // use IsRectEmpty to learn whether anything is left.
    CRect& operator&=(const RECT& rc) noexcept { return ::IntersectRect(this, this, &rc), *this; }
    CRect& operator|=(const RECT& rc) noexcept { return ::UnionRect(this, this, &rc), *this; }
    // The binary forms work on a copy through the compound operators, so the left operand is
    // unchanged.
    CRect operator+(POINT pt) const noexcept { return CRect(*this) += pt; }
    CRect operator-(POINT pt) const noexcept { return CRect(*this) -= pt; }
    CRect operator+(SIZE size) const noexcept { return CRect(*this) += size; }
    CRect operator-(SIZE size) const noexcept { return CRect(*this) -= size; }
    CRect operator+(LPCRECT rc) const noexcept { return CRect(*this) += rc; }
    CRect operator-(LPCRECT rc) const noexcept { return CRect(*this) -= rc; }
    CRect operator&(const RECT& rc) const noexcept { return CRect(*this) &= rc; }
    CRect operator|(const RECT& rc) const noexcept { return CRect(*this) |= rc; }
};

// Swaps crossed edges, each axis by itself: {10, 10, 2, 4} becomes {2, 4, 10, 10}. Edges already
// in order or equal stay as they are.
inline void CRect::NormalizeRect() noexcept {
    if (left > right) {
        LONG t = left;
        left = right, right = t;
    }
    if (top > bottom) {
        LONG t = top;
        top = bottom, bottom = t;
    }
}

inline CRect CPoint::operator+(const RECT& rc) const noexcept {
    return CRect(rc) + *this;
}
// The rectangle is moved by the negated point, despite the order of the operands: (3, 4) - {10,
// 10, 20, 20} gives {7, 6, 17, 16}.
inline CRect CPoint::operator-(const RECT& rc) const noexcept {
    return CRect(rc) - *this;
}
