// Message boxes: a small modal dialog with a text, an optional icon and an
// OK button.
#pragma once

#include "platform/win/constants.h"
#include "platform/win/types.h"

// Shows text with caption (null: "错误") over owner (null: the active
// window), which is disabled meanwhile, and answers IDOK once the box is
// closed by its button, Enter, Escape or its close box. Of the types only the
// OK box is offered; MB_ICONEXCLAMATION (MB_ICONWARNING) shows the warning
// sign. Answers 0 when the box cannot be made.
int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);

// The framework's form: the application's name as the caption, the active
// window (else the main window) as the owner.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text is the string resource promptId.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
