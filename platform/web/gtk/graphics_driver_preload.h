// WebKit sets up its EGL display on the main thread when a view first shows
// a page, and the first EGL display of a process loads the system's GL driver
// (for a software driver, a whole compiler with it): tens of milliseconds
// the window could not answer in.
#pragma once

namespace kv::web::gtk {

// Brings up an EGL display of its own once and lets it go, keeping loaded
// every library that loading brought in, so that WebKit later finds the driver
// there. Safe on any thread: it touches no GTK and no display but its own.
// Does nothing where EGL has no display to give.
void PreloadGraphicsDriver();

}  // namespace kv::web::gtk
