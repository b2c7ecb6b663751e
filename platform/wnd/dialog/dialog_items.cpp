// Reading and writing dialog controls by id.
#include <cctype>
#include <climits>
#include <string>

#include "platform/wnd/core/state.h"

// Skips leading blanks and stops at the first character that is not a digit, so "12abc" reads as
// 12. A missing control, text without a leading number and a value out of range all answer 0 with
// *translated FALSE, which is how a caller tells them from a real 0.
UINT GetDlgItemInt(HWND dlg, int id, BOOL* translated, BOOL isSigned) {
    if (translated) {
        *translated = FALSE;
    }
    HWND ctl = GetDlgItem(dlg, id);
    if (!ctl) {
        return 0;
    }
    char buf[64] = {};
    GetWindowText(ctl, buf, sizeof(buf));
    const char* p = buf;
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    bool negative = false;
    if (isSigned && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    if (!std::isdigit(static_cast<unsigned char>(*p))) {
        return 0;
    }
    long long v = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        v = v * 10 + (*p - '0');
        // Testing after each digit keeps v far below the long long limit before the next multiply.
        // With a minus sign 2147483648 is accepted, since INT_MIN has that magnitude; without one
        // it is refused.
        if (v > (isSigned ? static_cast<long long>(INT_MAX) + (negative ? 1 : 0)
                          : static_cast<long long>(UINT_MAX))) {
            return 0;
        }
        ++p;
    }
    if (translated) {
        *translated = TRUE;
    }
    // A negative number wraps into the UINT: "-5" answers 4294967291, which the caller casts back
    // to int.
    return static_cast<UINT>(negative ? -v : v);
}

BOOL SetDlgItemInt(HWND dlg, int id, UINT value, BOOL isSigned) {
    // The cast decides the text: 4294967295 is written as "-1" when signed.
    std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    return SetDlgItemText(dlg, id, text.c_str());
}

UINT GetDlgItemText(HWND dlg, int id, LPTSTR buffer, int maxCount) {
    HWND ctl = GetDlgItem(dlg, id);
    if (!ctl) {
        // The caller gets an empty string, not whatever the buffer held before.
        if (buffer && maxCount > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    return static_cast<UINT>(GetWindowText(ctl, buffer, maxCount));
}

BOOL SetDlgItemText(HWND dlg, int id, LPCTSTR text) {
    HWND ctl = GetDlgItem(dlg, id);
    return ctl ? SetWindowText(ctl, text) : FALSE;
}

LRESULT SendDlgItemMessage(HWND dlg, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND ctl = GetDlgItem(dlg, id);
    return ctl ? SendMessage(ctl, msg, wParam, lParam) : 0;
}
