// GetOpenFileName on the host's file chooser: the filter pairs become the chooser's
// filters, and the owner takes no input until the chooser answers, as with a modal dialog.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/host/host.h"
#include "platform/wnd/common_dialogs.h"
#include "platform/wnd/core/window.h"
#include "platform/wnd/user.h"

namespace kv::wnd {
namespace {

// One value for the whole program. GetOpenFileName clears it at the start, so after a FALSE a
// caller can tell a cancelled chooser (0) from a failure.
DWORD& LastError() {
    static DWORD error = 0;
    return error;
}

// "Name\0*.a;*.b\0Name\0*.c\0\0" as filters, the one chosen first at the front.
std::vector<kv::host::FileFilter> FiltersOf(LPCTSTR pairs, DWORD chosen) {
    std::vector<kv::host::FileFilter> filters;
    // An empty name ends the list, and null pairs give no filters.
    for (const char* at = pairs; at != nullptr && *at != '\0';) {
        kv::host::FileFilter filter;
        filter.name = at;
        at += filter.name.size() + 1;
        const std::string_view patterns(at);
        at += patterns.size() + 1;
        // For "*.a;*.b" (7 bytes) the first pass takes bytes 0 to 2 and moves to 4, the second
        // takes 4 to 6 and moves to 8, which ends the loop. Empty pieces, as in "*.a;;*.b", are
        // dropped.
        for (std::size_t from = 0; from <= patterns.size();) {
            std::size_t end = patterns.find(';', from);
            end = end == std::string_view::npos ? patterns.size() : end;
            if (end > from) {
                filter.patterns.emplace_back(patterns.substr(from, end - from));
            }
            from = end + 1;
        }
        filters.push_back(std::move(filter));
    }
    // The index counts from 1; 0, 1 or one past the list leaves the order alone. Choosing 3 of A B
    // C D gives C A B D, so the others keep their order.
    if (chosen > 1 && chosen <= filters.size()) {
        std::rotate(filters.begin(), filters.begin() + (chosen - 1), filters.begin() + chosen);
    }
    return filters;
}

BOOL Fail(DWORD error) {
    LastError() = error;
    return FALSE;
}

}  // namespace
}  // namespace kv::wnd

BOOL GetOpenFileName(LPOPENFILENAME ofn) {
    using namespace kv::wnd;
    LastError() = 0;
    if (ofn == nullptr || ofn->lStructSize != sizeof(OPENFILENAME)) {
        return Fail(CDERR_STRUCTSIZE);
    }
    if (ofn->lpstrFile == nullptr || ofn->nMaxFile == 0 || kv::host::GetHost() == nullptr) {
        return Fail(CDERR_INITIALIZATION);
    }
    kv::host::OpenFileRequest request;
    request.title = ofn->lpstrTitle ? ofn->lpstrTitle : "";
    request.folder = ofn->lpstrInitialDir ? ofn->lpstrInitialDir : "";
    request.filters = FiltersOf(ofn->lpstrFilter, ofn->nFilterIndex);
    Window* owner = FromHandle(ofn->hwndOwner);
    Window* top = owner ? TopLevelOf(owner) : nullptr;
    if (top && top->top) {
        request.owner = top->top->native.get();
    }
    // Modal: the owner takes no input while the chooser is open.
    const HWND ownerTop = top ? top->hwnd : nullptr;
    // Remembered so that an owner that was already disabled stays disabled afterwards.
    const bool wasEnabled = ownerTop && IsWindowEnabled(ownerTop);
    if (wasEnabled) {
        EnableWindow(ownerTop, FALSE);
    }
    const std::optional<std::string> chosen = kv::host::GetHost()->ChooseFileToOpen(request);
    // The owner may have been destroyed while the chooser was open. It is enabled before it is
    // activated, since a disabled window should not take the activation.
    if (wasEnabled && IsWindow(ownerTop)) {
        EnableWindow(ownerTop, TRUE);
        SetActiveWindow(ownerTop);
    }
    // Cancelled: the error stays 0.
    if (!chosen) {
        return FALSE;
    }
    if (chosen->size() + 1 > ofn->nMaxFile) {
        // The size the path needs, where the caller looks for it.
        if (ofn->nMaxFile >= 2) {
            const auto needed =
                static_cast<WORD>(std::min<std::size_t>(chosen->size() + 1, 0xFFFF));
            std::memcpy(ofn->lpstrFile, &needed, sizeof needed);
        }
        return Fail(FNERR_BUFFERTOOSMALL);
    }
    std::memcpy(ofn->lpstrFile, chosen->c_str(), chosen->size() + 1);
    const std::size_t slash = chosen->rfind('/');
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = chosen->rfind('.');
    ofn->nFileOffset = static_cast<WORD>(name);
    // For "/a/b.txt" the name starts at 3 and the extension at 5. A dot ahead of the name belongs
    // to a folder and counts as no extension.
    ofn->nFileExtension = dot == std::string::npos || dot < name ? 0 : static_cast<WORD>(dot + 1);
    if (ofn->lpstrFileTitle != nullptr && ofn->nMaxFileTitle > 0) {
        const std::string title = chosen->substr(name);
        // A title that is too long is cut to leave room for the terminator; the call still
        // succeeds.
        const std::size_t length = std::min<std::size_t>(title.size(), ofn->nMaxFileTitle - 1);
        std::memcpy(ofn->lpstrFileTitle, title.data(), length);
        ofn->lpstrFileTitle[length] = '\0';
    }
    return TRUE;
}

DWORD CommDlgExtendedError() {
    return kv::wnd::LastError();
}
