// Memory blocks and the clipboard. The clipboard's text lives with the host,
// which hands it to the desktop; blocks set on it are copied there and freed.
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/host/host.h"
#include "platform/wnd/core/state.h"
#include "platform/wnd/user.h"

namespace kv::wnd {
namespace {

struct Block {
    std::vector<char> bytes;
    int locks = 0;
};

std::unordered_map<HGLOBAL, std::unique_ptr<Block>>& Blocks() {
    static std::unordered_map<HGLOBAL, std::unique_ptr<Block>> blocks;
    return blocks;
}

Block* BlockOf(HGLOBAL mem) {
    auto it = Blocks().find(mem);
    return it == Blocks().end() ? nullptr : it->second.get();
}

struct Clipboard {
    bool open = false;
    HWND owner = nullptr;
    // The text read while the clipboard is open, handed out as a block.
    HGLOBAL readBlock = nullptr;
};

Clipboard& Board() {
    static Clipboard board;
    return board;
}

void DropReadBlock() {
    Clipboard& c = Board();
    if (c.readBlock) {
        GlobalFree(c.readBlock);
        c.readBlock = nullptr;
    }
}

}  // namespace
}  // namespace kv::wnd

using namespace kv::wnd;

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
    auto block = std::make_unique<Block>();
    block->bytes.assign(bytes == 0 ? 1 : bytes, '\0');
    HGLOBAL handle = block.get();
    Blocks().emplace(handle, std::move(block));
    return handle;
}

LPVOID GlobalLock(HGLOBAL mem) {
    Block* b = BlockOf(mem);
    if (!b) {
        return nullptr;
    }
    ++b->locks;
    return b->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL mem) {
    Block* b = BlockOf(mem);
    if (b && b->locks > 0) {
        --b->locks;
    }
    return b && b->locks > 0;
}

SIZE_T GlobalSize(HGLOBAL mem) {
    Block* b = BlockOf(mem);
    return b ? b->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL mem) {
    if (Blocks().erase(mem) == 0 && mem != nullptr) {
        return mem;
    }
    return nullptr;
}

BOOL OpenClipboard(HWND owner) {
    Clipboard& c = Board();
    if (c.open) {
        return FALSE;
    }
    c.open = true;
    c.owner = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& c = Board();
    if (!c.open) {
        return FALSE;
    }
    DropReadBlock();
    c.open = false;
    c.owner = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!Board().open) {
        return FALSE;
    }
    DropReadBlock();
    if (kv::host::Host* h = kv::host::GetHost()) {
        h->SetClipboardText(std::string());
    }
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE mem) {
    Block* b = BlockOf(mem);
    if (!Board().open || format != CF_TEXT || !b) {
        return nullptr;
    }
    // The text ends at the first zero or at the end of the block.
    const char* bytes = b->bytes.data();
    std::string text(bytes, strnlen(bytes, b->bytes.size()));
    GlobalFree(mem);
    if (kv::host::Host* h = kv::host::GetHost()) {
        h->SetClipboardText(text);
    }
    return mem;
}

HANDLE GetClipboardData(UINT format) {
    Clipboard& c = Board();
    kv::host::Host* h = kv::host::GetHost();
    if (!c.open || format != CF_TEXT || !h) {
        return nullptr;
    }
    std::optional<std::string> text = h->ClipboardText();
    if (!text) {
        return nullptr;
    }
    DropReadBlock();
    c.readBlock = GlobalAlloc(GMEM_MOVEABLE, text->size() + 1);
    std::memcpy(BlockOf(c.readBlock)->bytes.data(), text->data(), text->size());
    return c.readBlock;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    kv::host::Host* h = kv::host::GetHost();
    return format == CF_TEXT && h && h->ClipboardText().has_value();
}
