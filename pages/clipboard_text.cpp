/*
 * Replaces the clipboard's contents with one null-terminated block of text.
 */
#include "pages/clipboard_text.h"

#include <cstring>

namespace kv::pages {

bool CopyText(CWnd& owner, std::string_view utf8) {
    if (!::OpenClipboard(owner.GetSafeHwnd())) {
        return false;
    }
    ::EmptyClipboard();
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, utf8.size() + 1);
    bool copied = false;
    if (auto* bytes = static_cast<char*>(::GlobalLock(block))) {
        std::memcpy(bytes, utf8.data(), utf8.size());
        bytes[utf8.size()] = '\0';
        ::GlobalUnlock(block);
        copied = ::SetClipboardData(CF_TEXT, block) != nullptr;
    }
    // After a successful SetClipboardData the clipboard owns the block, so it is freed here only
    // when locking or handing it over failed.
    if (!copied) {
        ::GlobalFree(block);
    }
    ::CloseClipboard();
    return copied;
}

}  // namespace kv::pages
