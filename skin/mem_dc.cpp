#include "skin/mem_dc.h"

namespace {
constexpr int kSideLimit = 10240;
}

CMemDC::CMemDC(int nWidth, int nHeight) {
    if (nWidth > 0 && nHeight > 0) {
        Create(nWidth, nHeight);
    }
}

CMemDC::~CMemDC() {
    if (m_pOldBitmap != nullptr) {
        SelectObject(m_pOldBitmap);
        m_pOldBitmap = nullptr;
    }
    m_bitmap.DeleteObject();
    DeleteDC();
}

BOOL CMemDC::Create(int nWidth, int nHeight) {
    if (nHeight <= 0 || nWidth <= 0 || nWidth >= kSideLimit || nHeight >= kSideLimit) {
        return FALSE;
    }
    // The bitmap is made compatible with the desktop, not with the new memory
    // DC, whose stock bitmap is monochrome.
    HWND hDesktop = ::GetDesktopWindow();
    HDC hDesktopDC = ::GetDC(hDesktop);
    Attach(::CreateCompatibleDC(hDesktopDC));
    m_bitmap.Attach(::CreateCompatibleBitmap(hDesktopDC, nWidth, nHeight));
    m_pOldBitmap = SelectObject(&m_bitmap);
    ::ReleaseDC(hDesktop, hDesktopDC);
    return TRUE;
}
