// Running the queue from outside a window procedure: the framework's main,
// test pumps and the headless host use these.
#pragma once

#include <optional>

#include "platform/host/host.h"
#include "platform/wnd/user.h"

namespace kv::wnd {

// The framework installs its pre-translate walk here; a filter that answers
// TRUE has handled the message.
using MessageFilter = BOOL (*)(MSG* msg);
void SetMessageFilter(MessageFilter filter);

// One message through the filter, then translated and dispatched.
void ProcessMessage(MSG& msg);
// Handles messages until none is queued, nothing waits to be painted and no
// timer is due, then presents what was drawn. Answers FALSE when it met
// WM_QUIT (which stays pending).
BOOL PumpPending();
// When the next timer is due, on the host's clock.
std::optional<DWORD> NextTimerDueTime();
// Destroys every top-level window (the end of the program).
void DestroyAllWindows();
// Whether the message the innermost window procedure is handling came from
// the queue through DispatchMessage, rather than from SendMessage.
bool HandlingPostedMessage();
// The host's window behind a top-level window, or null.
kv::host::TopLevel* NativeWindowOf(HWND topLevel);

}  // namespace kv::wnd
