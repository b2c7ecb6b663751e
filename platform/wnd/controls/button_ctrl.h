// The framework's push button.
#pragma once

#include "platform/wnd/controls/framework_base.h"

class CButton : public CWnd {
public:
    CButton() = default;
    ~CButton() override;

    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // BST_PUSHED, BST_FOCUS and the check bits.
    UINT GetState() const;
    void SetState(BOOL highlight);
    int GetCheck() const;
    void SetCheck(int check);
    // The low word of the window style: the button type and its BS_ options.
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);

    // Owner-drawn buttons (BS_OWNERDRAW) paint here; the parent's WM_DRAWITEM
    // is reflected to it.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
