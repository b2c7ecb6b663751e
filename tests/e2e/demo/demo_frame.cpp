/*
 * Registers a window class and runs a top-level window that replaces the standard frame with its
 * own. WM_NCCALCSIZE reserves the caption band and edges, PaintFrame fills them and HitTest
 * reports them to the system, so all three must use the same kCaptionHeight and kEdge. The font
 * and brush in the two globals have to exist before the window does. FrameProc logs the events as
 * they arrive and opens the modal dialog from a button or the system menu.
 */
#include "tests/e2e/demo/demo_frame.h"

#include <cstring>

#include "platform/draw/gdi.h"
#include "platform/wnd/user.h"
#include "tests/e2e/demo/demo_dialog.h"
#include "tests/e2e/demo/demo_icon.h"
#include "tests/e2e/demo/demo_ids.h"
#include "tests/e2e/demo/demo_log.h"

namespace kv::demo {
namespace {

constexpr const char* kClassName = "KvDemoFrame";

HFONT g_songFont = nullptr;
HBRUSH g_clientBrush = nullptr;

const char* SizeName(WPARAM type) {
    switch (type) {
        case SIZE_MINIMIZED:
            return "minimized";
        case SIZE_MAXIMIZED:
            return "maximized";
        case SIZE_RESTORED:
            return "restored";
        default:
            return "other";
    }
}

HFONT CreateSongFont() {
    LOGFONT lf{};
    // A negative height asks for a character height of 13 pixels, without the internal leading.
    lf.lfHeight = -13;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(lf.lfFaceName, "宋体");
    return CreateFontIndirect(&lf);
}

// For a child window the menu argument carries the control's id, which comes back in the low word
// of WM_COMMAND's wParam.
void CreateChildren(HWND frame) {
    CreateWindowEx(0, "Button", "按钮", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 20, 20,
                   100, 28, frame, reinterpret_cast<HMENU>(kButtonId), nullptr, nullptr);
    CreateWindowEx(0, "Button", "对话框", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 140,
                   20, 100, 28, frame, reinterpret_cast<HMENU>(kDialogButtonId), nullptr, nullptr);
    const RECT& r = kSongTextRect;
    HWND text = CreateWindowEx(0, "Static", kSongText, WS_CHILD | WS_VISIBLE | SS_LEFT, r.left,
                               r.top, r.right - r.left, r.bottom - r.top, frame,
                               reinterpret_cast<HMENU>(kSongTextId), nullptr, nullptr);
    SendMessage(text, WM_SETFONT, reinterpret_cast<WPARAM>(g_songFont), FALSE);
}

// FALSE asks for the window's own copy of the system menu, which can be changed freely.
// kAboutCommand needs its low four bits clear, since WM_SYSCOMMAND compares after masking with
// 0xFFF0.
void AddAboutItem(HWND frame) {
    if (HMENU menu = GetSystemMenu(frame, FALSE)) {
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_STRING, kAboutCommand, "关于演示(&A)...");
    }
}

// Paints in window coordinates, where (0, 0) is the frame's own corner, and reads the size afresh
// each time. At 480 x 320 the right edge starts at x = 477 and the bottom edge at y = 317; the
// client area is not touched.
void PaintFrame(HWND frame) {
    HDC dc = GetWindowDC(frame);
    if (dc == nullptr) {
        return;
    }
    RECT wr;
    GetWindowRect(frame, &wr);
    const int w = wr.right - wr.left;
    const int h = wr.bottom - wr.top;
    HBRUSH caption = CreateSolidBrush(kCaptionColour);
    HBRUSH edge = CreateSolidBrush(kEdgeColour);
    const RECT band{0, 0, w, kCaptionHeight};
    FillRect(dc, &band, caption);
    const RECT left{0, kCaptionHeight, kEdge, h};
    const RECT right{w - kEdge, kCaptionHeight, w, h};
    const RECT bottom{0, h - kEdge, w, h};
    FillRect(dc, &left, edge);
    FillRect(dc, &right, edge);
    FillRect(dc, &bottom, edge);
    DeleteObject(caption);
    DeleteObject(edge);

    char title[64] = {};
    GetWindowText(frame, title, sizeof title);
    RECT text{10, 0, w - 10, kCaptionHeight};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, g_songFont);
    DrawText(dc, title, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    SelectObject(dc, old);
    ReleaseDC(frame, dc);
}

// Works in screen coordinates, as WM_NCHITTEST does; the signed macros keep positions left of or
// above the primary screen negative. HTCAPTION lets the system drag the window by the painted
// band. For a 480 x 320 window at (100, 100) the client area is 103..577 by 130..417, so (101,
// 200) gives HTBORDER, which offers no resizing.
LRESULT HitTest(HWND frame, LPARAM lParam) {
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    RECT wr;
    GetWindowRect(frame, &wr);
    const RECT band{wr.left, wr.top, wr.right, wr.top + kCaptionHeight};
    if (PtInRect(&band, p)) {
        return HTCAPTION;
    }
    RECT client;
    GetClientRect(frame, &client);
    POINT origin{0, 0};
    ClientToScreen(frame, &origin);
    OffsetRect(&client, origin.x, origin.y);
    return PtInRect(&client, p) ? HTCLIENT : HTBORDER;
}

LRESULT FrameProc(HWND frame, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            CreateChildren(frame);
            AddAboutItem(frame);
            if (HICON icon = CreateDemoIcon()) {
                SendMessage(frame, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
                SendMessage(frame, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
            }
            return 0;
        case WM_NCCALCSIZE:
            if (wParam) {
                // On entry rgrc[0] is the proposed window rectangle, on return the client area:
                // 480 x 320 becomes 474 x 287.
                RECT& r = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
                r.top += kCaptionHeight;
                r.left += kEdge;
                r.right -= kEdge;
                r.bottom -= kEdge;
            }
            return 0;
        case WM_NCPAINT:
            PaintFrame(frame);
            return 0;
        // DefWindowProc would draw a standard caption here. TRUE allows the activation change.
        case WM_NCACTIVATE:
            PaintFrame(frame);
            return TRUE;
        case WM_NCHITTEST:
            return HitTest(frame, lParam);
        case WM_SIZE: {
            KV_DEMO_LOG("size %s %d %d", SizeName(wParam), LOWORD(lParam), HIWORD(lParam));
            RECT wr;
            GetWindowRect(frame, &wr);
            // A region does not follow the window's size, so each WM_SIZE makes a new one. The
            // extra pixel makes up for the right and bottom edges that CreateRoundRectRgn leaves
            // out. Once set, the region belongs to the system and must not be deleted here.
            SetWindowRgn(frame,
                         CreateRoundRectRgn(0, 0, wr.right - wr.left + 1, wr.bottom - wr.top + 1,
                                            kCornerEllipse, kCornerEllipse),
                         TRUE);
            return 0;
        }
        case WM_MOVE:
            KV_DEMO_LOG("move %d %d", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(frame, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, g_clientBrush);
            return TRUE;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(frame, &ps);
            HBRUSH zone = CreateSolidBrush(kCaptureZoneColour);
            FillRect(dc, &kCaptureZone, zone);
            DeleteObject(zone);
            EndPaint(frame, &ps);
            return 0;
        }
        case WM_MOUSEMOVE: {
            const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // Capture keeps the moves coming after the pointer leaves the window, so x can pass
            // the width; beyond 580 it is released, and WM_CAPTURECHANGED logs the loss. The move
            // that takes the capture is not logged as a captured move.
            if (GetCapture() != frame) {
                if (PtInRect(&kCaptureZone, p)) {
                    SetCapture(frame);
                    KV_DEMO_LOG("capture taken");
                }
            } else {
                KV_DEMO_LOG("captured move %d %d", static_cast<int>(p.x), static_cast<int>(p.y));
                if (p.x > kWidth + 100) {
                    ReleaseCapture();
                }
            }
            return 0;
        }
        case WM_CAPTURECHANGED:
            KV_DEMO_LOG("capture lost");
            return 0;
        case WM_CTLCOLORSTATIC: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, RGB(0, 0, 0));
            SetBkColor(dc, RGB(255, 255, 255));
            // A stock brush needs no deleting, so it can be returned on every call.
            return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
        }
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kButtonId) {
                KV_DEMO_LOG("clicked %d", kButtonId);
            } else if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kDialogButtonId) {
                // This returns only after the dialog closes; FrameProc keeps receiving messages
                // meanwhile.
                RunPlainDialog(frame);
            }
            return 0;
        case WM_SYSCOMMAND:
            // The system uses the low four bits itself, so they are masked off before comparing.
            KV_DEMO_LOG("syscommand 0x%04X", static_cast<unsigned>(wParam & 0xFFF0));
            if ((wParam & 0xFFF0) == kAboutCommand) {
                RunPlainDialog(frame);
                return 0;
            }
            return DefWindowProc(frame, msg, wParam, lParam);
        case WM_DESTROY:
            // Ends the GetMessage loop in main with exit code 0.
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProc(frame, msg, wParam, lParam);
    }
}

}  // namespace

HWND CreateDemoFrame() {
    // CreateWindowEx sends WM_CREATE before it returns, and that hands g_songFont to the text
    // control, so the font and brush are made first.
    g_songFont = CreateSongFont();
    g_clientBrush = CreateSolidBrush(kClientColour);
    WNDCLASS wc;
    wc.lpfnWndProc = FrameProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    if (RegisterClass(&wc) == 0) {
        return nullptr;
    }
    const int x = 100;
    const int y = 100;
    HWND frame = CreateWindowEx(0, kClassName, "Kelvora Demo",
                                WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, x, y,
                                kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
    if (frame != nullptr) {
        ShowWindow(frame, SW_SHOW);
        UpdateWindow(frame);
    }
    return frame;
}

}  // namespace kv::demo
