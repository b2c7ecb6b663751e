/*
 * Gives child windows a border measured and drawn by window style, while top-level windows get
 * zero insets and no painting. DefaultFrameInsets sets one width for all four sides, and
 * DefaultNcPaint fills that same width from the outside in, so the two must change together.
 * DefaultNcHitTest works from the stored window and client rectangles instead.
 */
#include "platform/wnd/core/nonclient.h"

#include "platform/draw/gdi.h"
#include "platform/wnd/core/state.h"

namespace kv::wnd {

RECT DefaultFrameInsets(const Window* w) {
    if (!IsChildStyle(w)) {
        return {};
    }
    int inset = 0;
    if (w->style & WS_THICKFRAME) {
        inset += GetSystemMetrics(SM_CXFRAME);
    } else if ((w->style & WS_CAPTION) == WS_DLGFRAME) {
        // Reached only with WS_DLGFRAME and no WS_BORDER, since WS_CAPTION is both bits.
        inset += GetSystemMetrics(SM_CXDLGFRAME);
    } else if (w->style & WS_BORDER) {
        inset += GetSystemMetrics(SM_CXBORDER);
    }
    if (w->exStyle & WS_EX_CLIENTEDGE) {
        inset += GetSystemMetrics(SM_CXEDGE);
    }
    if (w->exStyle & WS_EX_STATICEDGE) {
        inset += GetSystemMetrics(SM_CXBORDER);
    }
    return {inset, inset, inset, inset};
}

LRESULT DefaultNcHitTest(Window* w, POINT screen) {
    POINT o = WindowOriginOnScreen(w);
    RECT r{o.x, o.y, o.x + Width(w->rect), o.y + Height(w->rect)};
    if (!PtInRect(&r, screen)) {
        return HTNOWHERE;
    }
    // The region is measured from the window's corner, so the screen point is shifted first.
    if (w->region && !PtInRegion(w->region, screen.x - o.x, screen.y - o.y)) {
        return HTNOWHERE;
    }
    POINT c = ClientOriginOnScreen(w);
    RECT client{c.x, c.y, c.x + Width(w->client), c.y + Height(w->client)};
    if (PtInRect(&client, screen)) {
        return HTCLIENT;
    }
    return (w->style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) ||
                   (w->exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))
               ? HTBORDER
               : HTNOWHERE;
}

void DefaultNcPaint(Window* w) {
    if (!IsChildStyle(w)) {
        return;
    }
    RECT insets = DefaultFrameInsets(w);
    if (!insets.left) {
        return;
    }
    HDC dc = GetWindowDC(w->hwnd);
    if (!dc) {
        return;
    }
    RECT r{0, 0, Width(w->rect), Height(w->rect)};
    if (w->style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
        // Wider frames are filled in the face colour inside the line.
        int extra = insets.left - 1 - ((w->exStyle & WS_EX_CLIENTEDGE) ? 2 : 0) -
                    ((w->exStyle & WS_EX_STATICEDGE) ? 1 : 0);
        // With insets of 4 and no edge styles, extra is 3: one line plus three face-coloured
        // rings. If a client edge adds 2, the insets are 6 and extra is still 3.
        for (int i = 0; i < extra; ++i) {
            FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
            InflateRect(&r, -1, -1);
        }
    }
    if (w->exStyle & WS_EX_STATICEDGE) {
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    }
    if (w->exStyle & WS_EX_CLIENTEDGE) {
        DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
    }
    ReleaseDC(w->hwnd, dc);
}

}  // namespace kv::wnd
