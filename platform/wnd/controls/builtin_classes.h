// The window classes of the built-in controls.
#pragma once

namespace kv::wnd::controls {

// Registers "Button", "Static", "ComboBox", "ComboLBox" and
// "tooltips_class32". The windowing code calls it once at start-up; calling
// it again does nothing.
void RegisterBuiltinClasses();

}  // namespace kv::wnd::controls
