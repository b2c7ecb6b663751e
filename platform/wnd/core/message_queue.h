// A queue of messages waiting for GetMessage or PeekMessage. The window
// manager keeps two of the one kind: the posted messages, and the mouse and
// key messages made from the host's input, which are taken after them.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/win/types.h"

namespace kv::wnd {

struct QueuedMessage {
    MSG msg;
    std::string text;  // the character a key-down types, for TranslateMessage
    // A wheel turned over a window: who gets it when no window up from there takes it.
    HWND wheelFallback = nullptr;
};

class MessageQueue {
public:
    // Adds a message at the end; the answer stays valid until the queue changes.
    QueuedMessage& Push(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, POINT pt, DWORD time,
                        std::string text = {});
    // Puts a message before all others: the character a key-down types.
    void PushFront(QueuedMessage message);
    // The first message for filter or a window inside it (null: any window)
    // with a number from min to max (both 0: any), taken out when remove.
    std::optional<QueuedMessage> Take(HWND filter, UINT min, UINT max, bool remove);
    // Messages of windows that have gone are dropped, as the platform does.
    void DropGoneWindows();

private:
    std::deque<QueuedMessage> messages_;
};

}  // namespace kv::wnd
