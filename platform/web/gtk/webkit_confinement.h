// Everything that keeps a page inside its view, in one place: the web
// context and settings every view is made with, and the answers to what a
// page may ask of the desktop. A page gets no window, dialog, context menu,
// permission, full screen or pointer lock of its own, nothing pasted or
// dropped, reaches no local file, writes nothing to disk, runs in WebKit's
// sandbox, and has its memory capped.
#pragma once

#include <webkit2/webkit2.h>

namespace kv::web::gtk {

// The web context of the views: ephemeral, sandboxed, with its web processes'
// memory capped. Null when the sandbox cannot run on this machine: pages are
// then not shown at all.
WebKitWebContext* NewConfinedContext();

// The settings of the views: scripts and images, and little else.
WebKitSettings* NewConfinedSettings();

// Answers, on the page's behalf and without showing anything, every dialog,
// chooser, permission request, print and full-screen request of the view,
// shows no context menu, and lets nothing be pasted or dropped into it.
void ConfineView(WebKitWebView* view);

}  // namespace kv::web::gtk
