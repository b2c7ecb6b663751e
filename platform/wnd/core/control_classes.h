// The classes the window manager brings: its own (dialog, menu) and the
// built-in controls, registered on the first class lookup.
#pragma once

namespace kv::wnd {

void RegisterSystemClasses();

// Registers "Button", "Static", "ComboBox", "ComboLBox" and
// "tooltips_class32"; lives with the controls (platform/wnd/controls).
void RegisterControlClasses();

}  // namespace kv::wnd
