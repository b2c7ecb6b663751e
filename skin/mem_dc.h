// An off-screen drawing surface in the screen's pixel format. A skinned
// element paints its whole area into one, then copies it to the real device
// context with a single BitBlt from (0, 0), so nothing shows half painted.
// Its bitmap may come from an earlier one of the same size, with that one's
// picture still in it.
#pragma once

#include "platform/draw/afx_gdi.h"
#include "platform/wnd/user.h"

class CMemDC : public CDC {
public:
    // Sides of 0 or less, or of 10240 or more, leave the object without a DC.
    CMemDC(int nWidth, int nHeight);
    ~CMemDC() override;

    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    BOOL Create(int nWidth, int nHeight);

protected:
    CBitmap m_bitmap;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CBitmap* m_pOldBitmap = nullptr;  // selected before m_bitmap; null when nothing is selected
};
