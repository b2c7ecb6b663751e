// The window-manager interface: window classes and procedures, messages and
// the queue, geometry, painting, input, timers, menus and dialogs, with the
// customary names and signatures. Control window procedures and the framework
// classes are written against these declarations.
#pragma once

#include "platform/res/resource_module.h"
#include "platform/win/constants.h"
#include "platform/win/types.h"

// Calling-convention markers of the customary declarations; nothing here.
#ifndef CALLBACK
#define CALLBACK
#endif
#ifndef WINAPI
#define WINAPI
#endif

// ---- Structures ----

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    // Extra bytes for each window, reached with non-negative indexes through GetWindowLongPtr; the
    // class must reserve them before a window can store anything there.
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    // A brush, or a system colour index + 1 cast to HBRUSH.
    HBRUSH hbrBackground = nullptr;
    LPCTSTR lpszMenuName = nullptr;
    LPCTSTR lpszClassName = nullptr;
};
using LPWNDCLASS = WNDCLASS*;

// Filled by BeginPaint and handed back to EndPaint, so one instance must live through the whole
// paint, as the local in the menu's Paint does.
struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;  // TRUE when the background still needs erasing
    RECT rcPaint;         // bounds of the update region, client coordinates
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
    BYTE rgbReserved[32] = {};
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// Travels with WM_GETMINMAXINFO already filled in; a window procedure changes only the limits it
// cares about.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct TRACKMOUSEEVENT {
    // Preset, so callers need not fill in the size themselves.
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = HOVER_DEFAULT;
};

// Goes with WM_STYLECHANGING and WM_STYLECHANGED; during the first, the receiver may still alter
// styleNew.
struct STYLESTRUCT {
    DWORD styleOld = 0;
    DWORD styleNew = 0;
};

// Must be the first member of a larger notification structure: the receiver of WM_NOTIFY reads
// lParam as NMHDR*, looks at code, and only then casts to the larger type.
struct NMHDR {
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};
using LPNMHDR = NMHDR*;

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

// ---- Window classes and windows ----

ATOM RegisterClass(const WNDCLASS* wc);
BOOL GetClassInfo(HINSTANCE instance, LPCTSTR className, WNDCLASS* out);
int GetClassName(HWND hwnd, LPTSTR buffer, int maxCount);
ULONG_PTR GetClassLongPtr(HWND hwnd, int index);

// For a WS_CHILD window menuOrId carries the control's id cast to HMENU, otherwise a menu. The
// window procedure already runs during this call, before the caller has the handle.
HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    LPVOID param);
// Passes 0 for exStyle, so a window that needs WS_EX_ bits, such as the menu popup, has to use
// CreateWindowEx.
inline HWND CreateWindow(LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                         int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                         LPVOID param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId,
                          instance, param);
}
BOOL DestroyWindow(HWND hwnd);
// Use it to test a kept handle again after running code that could destroy the window, as
// TrackMenu does with its owner.
BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetParent(HWND hwnd);
HWND SetParent(HWND hwnd, HWND newParent);
HWND GetWindow(HWND hwnd, UINT cmd);
HWND GetAncestor(HWND hwnd, UINT flags);
HWND GetTopWindow(HWND hwnd);
HWND GetDesktopWindow();
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);

LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
// Pointers and procedures need this form, because a LONG can be narrower than a pointer.
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);

// maxCount includes the terminator, while GetWindowTextLength leaves it out, so a buffer for the
// full text needs that length + 1.
int GetWindowText(HWND hwnd, LPTSTR buffer, int maxCount);
int GetWindowTextLength(HWND hwnd);
BOOL SetWindowText(HWND hwnd, LPCTSTR text);

// ---- Window procedures and messages ----

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
DWORD GetMessagePos();
LONG GetMessageTime();

// ---- Visibility, state and geometry ----

BOOL ShowWindow(HWND hwnd, int cmdShow);
BOOL IsWindowVisible(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// Flags such as SWP_NOMOVE, SWP_NOSIZE and SWP_NOZORDER make the matching arguments ignored.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL BringWindowToTop(HWND hwnd);
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL GetClientRect(HWND hwnd, LPRECT rect);
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
// Converts the point in place, so copy it first when the screen position is still needed.
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
// Null stands for the screen. A RECT is passed as two points with count 2.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
HWND WindowFromPoint(POINT screenPoint);
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);
HWND ChildWindowFromPointEx(HWND parent, POINT clientPoint, UINT flags);
// Grows a wanted client rectangle to the window rectangle around it. Starting from (0, 0), left
// and top can become negative, so take the size as right - left and bottom - top.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);

// ---- Painting ----

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags);
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);
// The window takes ownership of rgn (window coordinates); null removes the region.
int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw);
// Copies the window's region into rgn; answers ERROR when the window has none.
int GetWindowRgn(HWND hwnd, HRGN rgn);

// ---- Input ----

HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
BOOL SetForegroundWindow(HWND hwnd);
BOOL GetCursorPos(LPPOINT point);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
SHORT GetKeyState(int virtualKey);
BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme);

// ---- Timers (on the host's clock) ----

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// ---- System information ----

int GetSystemMetrics(int index);
BOOL SystemParametersInfo(UINT action, UINT uiParam, void* pvParam, UINT winIni);
BOOL MessageBeep(UINT type);

// ---- Files dropped from the desktop ----

// A window with WS_EX_ACCEPTFILES gets WM_DROPFILES (wParam: the HDROP) for the files dropped
// on it or on a child that does not take them itself.
void DragAcceptFiles(HWND hwnd, BOOL accept);
// index 0xFFFFFFFF: how many files; file null: the characters the index-th path needs;
// otherwise copies it, cut to size - 1 characters and ended, and returns what was copied.
UINT DragQueryFile(HDROP drop, UINT index, LPTSTR file, UINT size);
// Where the files were dropped, in the window's client coordinates; FALSE outside them.
BOOL DragQueryPoint(HDROP drop, LPPOINT point);
void DragFinish(HDROP drop);

// ---- Memory blocks and the clipboard ----

// Movable blocks: a handle that GlobalLock turns into the block's bytes.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
LPVOID GlobalLock(HGLOBAL mem);
BOOL GlobalUnlock(HGLOBAL mem);
SIZE_T GlobalSize(HGLOBAL mem);
HGLOBAL GlobalFree(HGLOBAL mem);

// The clipboard holds text (CF_TEXT, UTF-8 on this platform, ending in a
// zero) and is the desktop's own: what SetClipboardData puts there other
// programs can paste. Data set is owned by the clipboard from then on; data
// read belongs to it and stays valid until the clipboard is closed.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT format, HANDLE mem);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int LoadString(HINSTANCE instance, UINT id, LPTSTR buffer, int maxCount);
HINSTANCE GetModuleHandle(LPCTSTR moduleName);

// ---- Menus ----

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// With MF_POPUP, idOrPopup is the submenu's HMENU cast to an integer; otherwise it is the command
// id.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCTSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// Leaves a detached submenu alive for reuse, where DeleteMenu destroys it.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, LPTSTR buffer, int maxCount, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
// revert TRUE puts the menu back to its default items and answers null.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);
// Runs the menu's own modal loop. With TPM_RETURNCMD answers the chosen id (0 if none);
// otherwise posts WM_COMMAND with it to owner and answers TRUE when an item was chosen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect);

// ---- Dialogs ----

HWND CreateDialogParam(HINSTANCE instance, LPCTSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM initParam);
HWND CreateDialogIndirectParam(HINSTANCE instance, const kv::res::DialogTemplate* tmpl, HWND parent,
                               DLGPROC proc, LPARAM initParam);
INT_PTR DialogBoxParam(HINSTANCE instance, LPCTSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM initParam);
INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const kv::res::DialogTemplate* tmpl, HWND parent,
                               DLGPROC proc, LPARAM initParam);
BOOL EndDialog(HWND dlg, INT_PTR result);
BOOL IsDialogMessage(HWND dlg, LPMSG msg);
LRESULT DefDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam);
HWND GetDlgItem(HWND dlg, int id);
int GetDlgCtrlID(HWND hwnd);
UINT GetDlgItemInt(HWND dlg, int id, BOOL* translated, BOOL isSigned);
BOOL SetDlgItemInt(HWND dlg, int id, UINT value, BOOL isSigned);
UINT GetDlgItemText(HWND dlg, int id, LPTSTR buffer, int maxCount);
BOOL SetDlgItemText(HWND dlg, int id, LPCTSTR text);
LRESULT SendDlgItemMessage(HWND dlg, int id, UINT msg, WPARAM wParam, LPARAM lParam);
HWND GetNextDlgTabItem(HWND dlg, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dlg, HWND control, BOOL previous);
BOOL MapDialogRect(HWND dlg, LPRECT rect);
