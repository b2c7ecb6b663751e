// Dialogs from templates: the template's font gives the dialog units, the
// controls are made in template order, then WM_INITDIALOG, the focus, and
// the first showing (which sends the dialog its first WM_SIZE).
#include <cstring>

#include "platform/draw/gdi.h"
#include "platform/wnd/core/create_params.h"
#include "platform/wnd/core/state.h"
#include "platform/wnd/dialog/dialog_data.h"

namespace kv::wnd {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Computes a * b / c to the nearest whole number, halves away from zero, for a positive c. 7 * 6 /
// 4 is 10.5 and gives (42 + 2) / 4 = 11; -7 gives -11. The product is taken in long long so it
// cannot overflow an int.
int MulDivRound(int a, int b, int c) {
    long long p = static_cast<long long>(a) * b;
    long long half = c / 2;
    return static_cast<int>(p >= 0 ? (p + half) / c : (p - half) / c);
}

const kv::res::DialogTemplate* FindTemplate(LPCTSTR name) {
    const kv::res::ResourceModule* module = kv::res::GetResourceModule();
    // Templates are found by number only; a name given as a string finds nothing.
    if (!module || !IS_INTRESOURCE(name)) {
        return nullptr;
    }
    return module->FindDialog(static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name)));
}

// A horizontal unit is a quarter of baseX, a vertical one an eighth of baseY. Position and size
// are rounded apart, so equal template sizes give equal pixel sizes wherever the control sits.
// With baseX 6, x = 1 and cx = 1 each become 2, which puts the right edge at 4.
RECT ToPixels(const DialogData& d, int x, int y, int cx, int cy) {
    int px = MulDivRound(x, d.baseX, 4);
    int py = MulDivRound(y, d.baseY, 8);
    return {px, py, px + MulDivRound(cx, d.baseX, 4), py + MulDivRound(cy, d.baseY, 8)};
}

}  // namespace

// Null means the template asks for no font of its own; the units are then measured with the system
// font and no WM_SETFONT is sent. The caller owns the result.
HFONT CreateTemplateFont(const kv::res::DialogTemplate& tmpl) {
    if (!(tmpl.style & DS_SETFONT) || tmpl.fontFace.empty()) {
        return nullptr;
    }
    LOGFONT lf;
    // Points to pixels at 96 per inch: 8 points give 10.67, rounded to 11. The minus sign asks for
    // character height rather than cell height.
    lf.lfHeight = -MulDivRound(tmpl.pointSize, 96, 72);
    lf.lfWeight = tmpl.weight ? tmpl.weight : FW_NORMAL;
    lf.lfItalic = static_cast<BYTE>(tmpl.italic ? 1 : 0);
    lf.lfCharSet = static_cast<BYTE>(tmpl.charset);
    std::strncpy(lf.lfFaceName, tmpl.fontFace.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

void MeasureBaseUnits(HFONT font, int& baseX, int& baseY) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    SIZE size{};
    GetTextExtentPoint32(dc, kAlphabet, 52, &size);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The font must be out of the device context before that is released, because the caller goes
    // on to use or delete it.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // The mean width of the 52 letters, rounded: dividing by 26 gives twice the mean, and adding 1
    // before halving rounds it. A width of 338 gives 13, then 14 / 2 = 7.
    baseX = (size.cx / 26 + 1) / 2;
    baseY = tm.tmHeight;
    // Without a fallback, a failed measurement would shrink the controls to nothing.
    if (baseX <= 0) {
        baseX = 8;
    }
    if (baseY <= 0) {
        baseY = 16;
    }
}

// Returns null if the window or one of its controls cannot be made, or if a handler destroys the
// dialog on the way. Messages sent here can run foreign code, hence the repeated IsWindow tests.
HWND CreateDialogFromTemplate(const kv::res::DialogTemplate& tmpl, HWND parent, DLGPROC proc,
                              LPARAM initParam) {
    HFONT font = CreateTemplateFont(tmpl);
    // A temporary holder: the units are needed to size the window, and the dialog's own data can
    // be attached only once that window exists.
    DialogData units;
    MeasureBaseUnits(font, units.baseX, units.baseY);

    bool child = (tmpl.style & (WS_CHILD | WS_POPUP)) == WS_CHILD;
    RECT r = ToPixels(units, tmpl.x, tmpl.y, tmpl.cx, tmpl.cy);
    Window* parentW = FromHandle(parent);
    if (!child && parentW && !(tmpl.style & DS_ABSALIGN)) {
        // A top-level dialog is placed from its owner's client origin.
        POINT o = ClientOriginOnScreen(TopLevelOf(parentW));
        OffsetRect(&r, o.x, o.y);
    }

    CreateParams p;
    p.exStyle = tmpl.exStyle | ((tmpl.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0) |
                ((tmpl.style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0);
    p.className = "#32770";
    p.windowName = tmpl.caption;
    p.style = tmpl.style;
    p.x = r.left;
    p.y = r.top;
    p.cx = r.right - r.left;
    p.cy = r.bottom - r.top;
    p.parent = parent;
    p.instance = GetModuleHandle(nullptr);
    p.sizeIsClient = true;
    p.sizeOnFirstShow = true;
    // Showing waits until the controls exist and WM_INITDIALOG has been handled; the ShowWindow
    // call at the end does it.
    p.showIfVisible = false;
    if (tmpl.style & DS_CENTER) {
        p.center = child ? CreateParams::Center::Parent : CreateParams::Center::WorkArea;
    }
    HWND dlg = CreateWindowInternal(p);
    if (!dlg) {
        // No dialog data holds the font yet, so it has to be deleted here.
        if (font) {
            DeleteObject(font);
        }
        return nullptr;
    }
    FromHandle(dlg)->nameId = tmpl.nameId;
    DialogData* d = AttachDialogData(dlg);
    d->font = font;
    d->baseX = units.baseX;
    d->baseY = units.baseY;
    // Set only now, so the dialog procedure does not see the messages of the window's creation;
    // DefDlgProc handles those without it.
    SetWindowLongPtr(dlg, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (font) {
        SendMessage(dlg, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    for (const kv::res::DialogItemTemplate& item : tmpl.items) {
        if (!IsWindow(dlg)) {
            return nullptr;
        }
        RECT ir = ToPixels(*d, item.x, item.y, item.cx, item.cy);
        std::string text = item.text;
        // An icon id replaces the item's text: 101 becomes "#101".
        if (item.iconId) {
            text = "#" + std::to_string(item.iconId);
        }
        HWND ctl = CreateWindowEx(item.exStyle, item.className.c_str(), text.c_str(),
                                  item.style | WS_CHILD, ir.left, ir.top, ir.right - ir.left,
                                  ir.bottom - ir.top, dlg,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)),
                                  GetModuleHandle(nullptr), nullptr);
        if (!ctl) {
            // A control that cannot be made fails the whole dialog.
            DestroyWindow(dlg);
            return nullptr;
        }
        FromHandle(ctl)->nameId = item.nameId;
        if (font) {
            SendMessage(ctl, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
    }
    HWND firstTab = GetNextDlgTabItem(dlg, nullptr, FALSE);
    // A nonzero answer asks for the focus to be set here; 0 says the procedure has dealt with it.
    LRESULT wantFocus =
        SendMessage(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTab), initParam);
    if (!IsWindow(dlg)) {
        return nullptr;
    }
    // A hidden child dialog takes no focus; the window that shows it decides.
    if (wantFocus && (!child || IsWindowVisible(dlg))) {
        // Looked up again, because the WM_INITDIALOG handler may have disabled, hidden or
        // destroyed the control found before.
        if (HWND focus = GetNextDlgTabItem(dlg, nullptr, FALSE)) {
            SetDialogFocus(focus);
        }
    }
    // The handler may already have shown the dialog, and setting the focus may have run code that
    // destroyed it, so both are tested again.
    if ((tmpl.style & WS_VISIBLE) && IsWindow(dlg) &&
        !(GetWindowLong(dlg, GWL_STYLE) & WS_VISIBLE)) {
        ShowWindow(dlg, SW_SHOWNORMAL);
    }
    return IsWindow(dlg) ? dlg : nullptr;
}

}  // namespace kv::wnd

using namespace kv::wnd;

HWND CreateDialogIndirectParam(HINSTANCE, const kv::res::DialogTemplate* tmpl, HWND parent,
                               DLGPROC proc, LPARAM initParam) {
    return tmpl ? CreateDialogFromTemplate(*tmpl, parent, proc, initParam) : nullptr;
}

HWND CreateDialogParam(HINSTANCE, LPCTSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM initParam) {
    const kv::res::DialogTemplate* tmpl = FindTemplate(templateName);
    return tmpl ? CreateDialogFromTemplate(*tmpl, parent, proc, initParam) : nullptr;
}

INT_PTR DialogBoxParam(HINSTANCE instance, LPCTSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM initParam) {
    const kv::res::DialogTemplate* tmpl = FindTemplate(templateName);
    if (!tmpl) {
        // -1 tells the caller that no dialog was run.
        return -1;
    }
    return DialogBoxIndirectParam(instance, tmpl, parent, proc, initParam);
}

// Converts each edge by itself, in place, unlike ToPixels, which rounds the size apart. With baseX
// 6, left 1 and right 2 become 2 and 3, a width of 1, where ToPixels makes one unit 2 wide. On
// FALSE the rectangle is untouched.
BOOL MapDialogRect(HWND dlg, LPRECT rect) {
    DialogData* d = DialogDataOf(dlg);
    if (!d || !rect) {
        return FALSE;
    }
    rect->left = MulDivRound(rect->left, d->baseX, 4);
    rect->top = MulDivRound(rect->top, d->baseY, 8);
    rect->right = MulDivRound(rect->right, d->baseX, 4);
    rect->bottom = MulDivRound(rect->bottom, d->baseY, 8);
    return TRUE;
}
