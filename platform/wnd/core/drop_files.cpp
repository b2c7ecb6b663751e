// Files dropped from the desktop: the host says where on a top-level window; the window
// there, or the nearest parent that accepts files (WS_EX_ACCEPTFILES), gets WM_DROPFILES with
// a handle that DragQueryFile reads and DragFinish frees.
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/wnd/core/state.h"
#include "platform/wnd/core/window.h"
#include "platform/wnd/user.h"

namespace kv::wnd {
namespace {

struct Drop {
    std::vector<std::string> paths;
    POINT client{};
    bool inClient = false;
};

std::map<HDROP, std::unique_ptr<Drop>>& Drops() {
    static std::map<HDROP, std::unique_ptr<Drop>> drops;
    return drops;
}

Drop* DropOf(HDROP handle) {
    const auto found = Drops().find(handle);
    return found == Drops().end() ? nullptr : found->second.get();
}

}  // namespace

void DeliverDroppedFiles(Window* top, POINT screen, const std::vector<std::string>& paths) {
    Window* w = top ? WindowAtScreenPoint(top, screen) : nullptr;
    while (w && !(w->exStyle & WS_EX_ACCEPTFILES)) {
        w = w->parent;
    }
    if (!w || (w->style & WS_DISABLED) || paths.empty()) {
        return;  // no window there takes files, as the desktop then shows
    }
    auto drop = std::make_unique<Drop>();
    drop->paths = paths;
    const POINT origin = ClientOriginOnScreen(w);
    drop->client = POINT{screen.x - origin.x, screen.y - origin.y};
    const RECT& client = w->client;
    drop->inClient = drop->client.x >= 0 && drop->client.y >= 0 &&
                     drop->client.x < client.right - client.left &&
                     drop->client.y < client.bottom - client.top;
    const auto handle = reinterpret_cast<HDROP>(drop.get());
    Drops()[handle] = std::move(drop);
    PostMessage(w->hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(handle), 0);
}

}  // namespace kv::wnd

void DragAcceptFiles(HWND hwnd, BOOL accept) {
    if (kv::wnd::Window* w = kv::wnd::FromHandle(hwnd)) {
        w->exStyle = accept ? (w->exStyle | WS_EX_ACCEPTFILES) : (w->exStyle & ~WS_EX_ACCEPTFILES);
    }
}

UINT DragQueryFile(HDROP drop, UINT index, LPTSTR file, UINT size) {
    const kv::wnd::Drop* d = kv::wnd::DropOf(drop);
    if (d == nullptr) {
        return 0;
    }
    if (index == 0xFFFFFFFF) {
        return static_cast<UINT>(d->paths.size());
    }
    if (index >= d->paths.size()) {
        return 0;
    }
    const std::string& path = d->paths[index];
    if (file == nullptr || size == 0) {
        return static_cast<UINT>(path.size());  // the characters it needs, without the end
    }
    const std::size_t copied = std::min<std::size_t>(path.size(), size - 1);
    std::memcpy(file, path.data(), copied);
    file[copied] = '\0';
    return static_cast<UINT>(copied);
}

BOOL DragQueryPoint(HDROP drop, LPPOINT point) {
    const kv::wnd::Drop* d = kv::wnd::DropOf(drop);
    if (d == nullptr || point == nullptr) {
        return FALSE;
    }
    *point = d->client;
    return d->inClient ? TRUE : FALSE;
}

void DragFinish(HDROP drop) {
    kv::wnd::Drops().erase(drop);
}
