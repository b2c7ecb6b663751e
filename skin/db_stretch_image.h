// A skin bitmap cut along one axis into a first, a middle and a last piece,
// so that it can fill a rectangle of any size: the end pieces keep their size
// at their ends, the middle piece is tiled between them, and the composed
// strip is then stretched across the other axis to the rectangle's thickness.
// The composed strip is kept for the next draw of the same length, since a
// skinned element draws the same faces at the same sizes on every repaint.
#pragma once

#include <memory>

#include "platform/draw/afx_gdi.h"
#include "platform/wnd/user.h"
#include "skin/mem_dc.h"

class DBStretchImage {
public:
    DBStretchImage() = default;
    virtual ~DBStretchImage();

    DBStretchImage(const DBStretchImage&) = delete;
    DBStretchImage& operator=(const DBStretchImage&) = delete;

    // A bitmap that does not load leaves the pieces as they were.
    void Load(UINT nBitmapId, int nSplitStart, int nSplitEnd, BOOL bHorizontal);
    // The caller keeps hBitmap; the pieces are copies.
    void SetBitmap(HBITMAP hBitmap, int nSplitStart, int nSplitEnd, BOOL bHorizontal);

    void Draw(CDC* pDC, int x, int y, int cx, int cy);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

protected:
    void Split(HBITMAP hSource);

    BOOL m_bHorizontal = TRUE;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CBitmap m_bmpMiddle;
    CBitmap m_bmpFirst;
    CBitmap m_bmpLast;
    int m_nSplitStart = 0;
    int m_nSplitEnd = 0;

private:
    void DeletePieces();
    // The strip composed at `length` pixels, made again only when the length
    // or the pieces change.
    CMemDC& Composed(int length);
    // Lays the pieces out along a strip of `length` pixels; draw(piece, pos,
    // extent) puts one piece at `pos` with `extent` pixels along the strip.
    template <typename DrawPiece>
    void Compose(int length, DrawPiece draw);

    std::unique_ptr<CMemDC> m_composed;
    int m_nComposedLength = 0;
};
