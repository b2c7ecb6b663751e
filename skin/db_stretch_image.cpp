#include "skin/db_stretch_image.h"

#include <algorithm>

DBStretchImage::~DBStretchImage() {
    DeletePieces();
}

void DBStretchImage::DeletePieces() {
    m_composed.reset();
    m_bmpFirst.DeleteObject();
    m_bmpMiddle.DeleteObject();
    m_bmpLast.DeleteObject();
}

void DBStretchImage::Load(UINT nBitmapId, int nSplitStart, int nSplitEnd, BOOL bHorizontal) {
    m_nSplitStart = nSplitStart;
    m_nSplitEnd = nSplitEnd;
    m_bHorizontal = bHorizontal;
    CBitmap loaded;
    if (!loaded.LoadBitmap(nBitmapId)) {
        return;
    }
    Split(static_cast<HBITMAP>(loaded.m_hObject));
}

void DBStretchImage::SetBitmap(HBITMAP hBitmap, int nSplitStart, int nSplitEnd, BOOL bHorizontal) {
    m_nSplitStart = nSplitStart;
    m_nSplitEnd = nSplitEnd;
    m_bHorizontal = bHorizontal;
    Split(hBitmap);
}

void DBStretchImage::Split(HBITMAP hSource) {
    DeletePieces();

    BITMAP bm{};
    ::GetObject(hSource, sizeof(bm), &bm);
    m_nWidth = bm.bmWidth;
    m_nHeight = bm.bmHeight;
    const int w = m_nWidth;
    const int h = m_nHeight;

    HWND hDesktop = ::GetDesktopWindow();
    HDC hDesktopDC = ::GetDC(hDesktop);
    HDC hSourceDC = ::CreateCompatibleDC(hDesktopDC);
    HDC hPieceDC = ::CreateCompatibleDC(hDesktopDC);

    const int middle = m_nSplitEnd - m_nSplitStart;
    if (m_bHorizontal) {
        m_bmpFirst.Attach(::CreateCompatibleBitmap(hDesktopDC, m_nSplitStart, h));
        m_bmpMiddle.Attach(::CreateCompatibleBitmap(hDesktopDC, middle, h));
        m_bmpLast.Attach(::CreateCompatibleBitmap(hDesktopDC, w - m_nSplitEnd, h));
    } else {
        m_bmpFirst.Attach(::CreateCompatibleBitmap(hDesktopDC, w, m_nSplitStart));
        m_bmpMiddle.Attach(::CreateCompatibleBitmap(hDesktopDC, w, middle));
        m_bmpLast.Attach(::CreateCompatibleBitmap(hDesktopDC, w, h - m_nSplitEnd));
    }

    HGDIOBJ hOldSource = ::SelectObject(hSourceDC, hSource);
    HGDIOBJ hOldPiece = ::SelectObject(hPieceDC, m_bmpFirst.m_hObject);
    auto copy = [&](CBitmap& piece, int from, int extent) {
        if (piece.m_hObject == nullptr) {
            return;
        }
        ::SelectObject(hPieceDC, piece.m_hObject);
        if (m_bHorizontal) {
            ::BitBlt(hPieceDC, 0, 0, extent, h, hSourceDC, from, 0, SRCCOPY);
        } else {
            ::BitBlt(hPieceDC, 0, 0, w, extent, hSourceDC, 0, from, SRCCOPY);
        }
    };
    const int along = m_bHorizontal ? w : h;
    copy(m_bmpFirst, 0, m_nSplitStart);
    copy(m_bmpMiddle, m_nSplitStart, middle);
    copy(m_bmpLast, m_nSplitEnd, along - m_nSplitEnd);

    ::SelectObject(hSourceDC, hOldSource);
    ::DeleteDC(hSourceDC);
    ::SelectObject(hPieceDC, hOldPiece);
    ::DeleteDC(hPieceDC);
    ::ReleaseDC(hDesktop, hDesktopDC);
}

template <typename DrawPiece>
void DBStretchImage::Compose(int length, DrawPiece draw) {
    const int extent = m_bHorizontal ? m_nWidth : m_nHeight;
    const unsigned first = static_cast<unsigned>(m_nSplitStart);
    const unsigned middle = static_cast<unsigned>(m_nSplitEnd - m_nSplitStart);
    const unsigned last = static_cast<unsigned>(extent - m_nSplitEnd);
    const unsigned cx = static_cast<unsigned>(length);
    const int f = static_cast<int>(first);
    const int m = static_cast<int>(middle);
    const int l = static_cast<int>(last);

    if (cx <= 2 * std::min(first, last)) {
        // Too short for either end piece: the start of the first piece on the
        // left half, the end of the last piece on the right.
        draw(m_bmpLast, length - l, l);
        draw(m_bmpFirst, 0, length / 2);
    } else if (cx <= first + last) {
        // The end pieces meet or overlap; the narrower one stays whole.
        if (first > last) {
            draw(m_bmpFirst, 0, f);
            draw(m_bmpLast, length - l, l);
        } else {
            draw(m_bmpLast, length - l, l);
            draw(m_bmpFirst, 0, f);
        }
    } else {
        draw(m_bmpFirst, 0, f);
        // A middle piece of no thickness would never advance the tiles.
        for (int pos = f; m > 0 && pos < length; pos += m) {
            draw(m_bmpMiddle, pos, m);
        }
        draw(m_bmpLast, length - l, l);
    }
}

void DBStretchImage::Draw(CDC* pDC, int x, int y, int cx, int cy) {
    if (cx <= 0 || cy <= 0) {
        return;
    }
    if (m_bmpFirst.m_hObject == nullptr || m_bmpMiddle.m_hObject == nullptr ||
        m_bmpLast.m_hObject == nullptr) {
        pDC->FillSolidRect(x, y, cx, cy, ::GetSysColor(COLOR_BTNFACE));
        return;
    }

    if (m_bHorizontal) {
        pDC->StretchBlt(x, y, cx, cy, &Composed(cx), 0, 0, cx, m_nHeight, SRCCOPY);
    } else {
        pDC->StretchBlt(x, y, cx, cy, &Composed(cy), 0, 0, m_nWidth, cy, SRCCOPY);
    }
}

CMemDC& DBStretchImage::Composed(int length) {
    if (m_composed && m_nComposedLength == length) {
        return *m_composed;
    }
    m_nComposedLength = length;
    if (m_bHorizontal) {
        m_composed = std::make_unique<CMemDC>(length, m_nHeight);
        Compose(length, [&](CBitmap& piece, int pos, int extent) {
            m_composed->DrawState(CPoint(pos, 0), CSize(extent, m_nHeight),
                                  static_cast<HBITMAP>(piece.m_hObject), DST_BITMAP | DSS_NORMAL,
                                  static_cast<HBRUSH>(nullptr));
        });
    } else {
        m_composed = std::make_unique<CMemDC>(m_nWidth, length);
        Compose(length, [&](CBitmap& piece, int pos, int extent) {
            m_composed->DrawState(CPoint(0, pos), CSize(m_nWidth, extent),
                                  static_cast<HBITMAP>(piece.m_hObject), DST_BITMAP | DSS_NORMAL,
                                  static_cast<HBRUSH>(nullptr));
        });
    }
    return *m_composed;
}
