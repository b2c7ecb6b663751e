#include "skin/mem_dc.h"

#include <cstddef>
#include <vector>

namespace {

constexpr int kSideLimit = 10240;

// Skinned elements paint into a memory DC of the same size on every repaint;
// the bitmaps of the last ones wait here for the next, rather than being made
// and cleared again each time. A few hundred kilobytes hold every button,
// list and caption of the main window.
constexpr std::size_t kMostPooledBytes = 1024 * 1024;

struct PooledBitmap {
    int width;
    int height;
    HBITMAP bitmap;
};

struct Pool {
    std::vector<PooledBitmap> bitmaps;
    std::size_t bytes = 0;
};

// Never destroyed: bitmaps given back during exit must find it.
Pool& ThePool() {
    static auto* pool = new Pool();
    return *pool;
}

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

HBITMAP TakeBitmap(HDC hDesktopDC, int width, int height) {
    Pool& pool = ThePool();
    for (auto it = pool.bitmaps.begin(); it != pool.bitmaps.end(); ++it) {
        if (it->width == width && it->height == height) {
            const HBITMAP bitmap = it->bitmap;
            pool.bytes -= BytesOf(width, height);
            pool.bitmaps.erase(it);
            return bitmap;
        }
    }
    return ::CreateCompatibleBitmap(hDesktopDC, width, height);
}

void GiveBack(HBITMAP bitmap, int width, int height) {
    Pool& pool = ThePool();
    const std::size_t bytes = BytesOf(width, height);
    if (bitmap == nullptr || bytes > kMostPooledBytes) {
        ::DeleteObject(bitmap);
        return;
    }
    // The oldest go first.
    while (!pool.bitmaps.empty() && pool.bytes + bytes > kMostPooledBytes) {
        pool.bytes -= BytesOf(pool.bitmaps.front().width, pool.bitmaps.front().height);
        ::DeleteObject(pool.bitmaps.front().bitmap);
        pool.bitmaps.erase(pool.bitmaps.begin());
    }
    pool.bitmaps.push_back({width, height, bitmap});
    pool.bytes += bytes;
}

}  // namespace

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
    GiveBack(static_cast<HBITMAP>(m_bitmap.Detach()), m_nWidth, m_nHeight);
    DeleteDC();
}

BOOL CMemDC::Create(int nWidth, int nHeight) {
    if (nHeight <= 0 || nWidth <= 0 || nWidth >= kSideLimit || nHeight >= kSideLimit) {
        return FALSE;
    }
    // The bitmap is made compatible with the desktop, not with the new memory
    // DC, whose stock bitmap is monochrome. A bitmap from the pool still holds
    // the last element's picture: every user paints its whole area.
    HWND hDesktop = ::GetDesktopWindow();
    HDC hDesktopDC = ::GetDC(hDesktop);
    Attach(::CreateCompatibleDC(hDesktopDC));
    m_bitmap.Attach(TakeBitmap(hDesktopDC, nWidth, nHeight));
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_pOldBitmap = SelectObject(&m_bitmap);
    ::ReleaseDC(hDesktop, hDesktopDC);
    return TRUE;
}
