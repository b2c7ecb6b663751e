#include "platform/wnd/core/message_queue.h"

#include <utility>

#include "platform/wnd/core/window.h"

namespace kv::wnd {

namespace {

bool Matches(const MSG& m, HWND filter, UINT min, UINT max) {
    if (filter) {
        Window* f = FromHandle(filter);
        Window* w = FromHandle(m.hwnd);
        if (!f || !w || !IsDescendant(f, w)) {
            return false;
        }
    }
    if (min == 0 && max == 0) {
        return true;
    }
    return m.message >= min && m.message <= max;
}

}  // namespace

QueuedMessage& MessageQueue::Push(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, POINT pt,
                                  DWORD time, std::string text) {
    QueuedMessage q;
    q.msg.hwnd = hwnd;
    q.msg.message = msg;
    q.msg.wParam = wParam;
    q.msg.lParam = lParam;
    q.msg.pt = pt;
    q.msg.time = time;
    q.text = std::move(text);
    messages_.push_back(std::move(q));
    return messages_.back();
}

void MessageQueue::PushFront(QueuedMessage message) {
    messages_.push_front(std::move(message));
}

std::optional<QueuedMessage> MessageQueue::Take(HWND filter, UINT min, UINT max, bool remove) {
    for (auto it = messages_.begin(); it != messages_.end(); ++it) {
        if (!Matches(it->msg, filter, min, max)) {
            continue;
        }
        QueuedMessage found = *it;
        if (remove) {
            messages_.erase(it);
        }
        return found;
    }
    return std::nullopt;
}

void MessageQueue::DropGoneWindows() {
    std::erase_if(messages_,
                  [](const QueuedMessage& q) { return q.msg.hwnd && !FromHandle(q.msg.hwnd); });
}

}  // namespace kv::wnd
