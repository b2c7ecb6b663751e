// The framework's edit control.
#pragma once

#include "platform/wnd/controls/framework_base.h"

class CEdit : public CWnd {
public:
    CEdit() = default;
    ~CEdit() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // From start to end in characters; end -1 is the end of the text, start -1 selects nothing.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    // The most characters the control takes; 0 lifts the limit.
    void SetLimitText(UINT max);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void Copy();
    void Cut();
    void Paste();
};
