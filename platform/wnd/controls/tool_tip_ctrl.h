// The framework's tooltip control.
#pragma once

#include "platform/wnd/controls/framework_base.h"

class CToolTipCtrl : public CWnd {
public:
    CToolTipCtrl() = default;
    ~CToolTipCtrl() override;

    // A popup owned by parent's window; style adds TTS_ flags to WS_POPUP.
    BOOL Create(CWnd* parent, DWORD style = 0);

    // With toolId 0 the tool is the window itself (its whole client area);
    // otherwise it is rect, in wnd's client coordinates, under toolId.
    BOOL AddTool(CWnd* wnd, LPCTSTR text = LPSTR_TEXTCALLBACK, LPCRECT rect = nullptr,
                 UINT_PTR toolId = 0);
    BOOL AddTool(CWnd* wnd, UINT textId, LPCRECT rect = nullptr, UINT_PTR toolId = 0);
    void DelTool(CWnd* wnd, UINT_PTR toolId = 0);
    void SetToolRect(CWnd* wnd, UINT_PTR toolId, LPCRECT rect);
    void UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR toolId = 0);
    int GetToolCount() const;

    // TTDT_AUTOMATIC: initial delay, ten times that shown, a fifth to reshow.
    void SetDelayTime(UINT delay);
    void SetDelayTime(DWORD which, int milliseconds);

    void RelayEvent(LPMSG msg);
    void Activate(BOOL activate);
    void Pop();

private:
    TOOLINFO ToolInfoFor(CWnd* wnd, UINT_PTR toolId) const;
};
