// The program draws every pixel of its own windows, yet GTK parses the whole
// desktop theme (Adwaita's style sheet: tens of milliseconds) when it makes
// its settings, before the first frame. GTK starts on a theme of one empty
// rule instead, and the desktop's theme is loaded once something GTK draws
// itself is shown (the file chooser).
#pragma once

namespace kv::host::gtk {

// Around gtk_init and the first GtkSettings: the plain theme is asked for
// through GTK_THEME only meanwhile, so that no process the program starts
// later inherits it. A GTK_THEME the user set is kept, and so is its cost.
void BeginPlainTheme();
void EndPlainTheme();

// Loads the desktop's own theme for the whole screen, once.
void UseDesktopTheme();

}  // namespace kv::host::gtk
