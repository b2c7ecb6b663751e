// The framework's static control: labels and icons.
#pragma once

#include "platform/wnd/controls/framework_base.h"

class CStatic : public CWnd {
public:
    CStatic() = default;
    ~CStatic() override;

    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);

    // STM_SETICON: answers the icon shown before.
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};
