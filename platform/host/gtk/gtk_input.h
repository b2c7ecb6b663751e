// GDK input events turned into the host's pointer and key events.
#pragma once

#include <gdk/gdk.h>

#include "platform/host/host.h"

namespace kv::host::gtk {

// The virtual key for a GDK key value; 0 for keys the layer has no code for.
UINT VirtualKeyFromKeyval(guint keyval);

// MK_* flags for a GDK modifier state.
WPARAM MouseKeysFromState(guint state);

// Null button for presses of buttons the layer does not know (4 and up).
MouseButton ButtonFromGdk(guint button);

KeyEvent TranslateKey(const GdkEventKey& event, DWORD time);

}  // namespace kv::host::gtk
