// What a page shown in a view may open. The views show web pages and nothing
// else: no page may reach a local file, a resource of the program, an address
// made up inside the page (data:, blob:, javascript:) or a custom scheme, and
// only web addresses are handed to the desktop's browser.
#pragma once

#include <string>
#include <string_view>

namespace kv::web {

// The address's scheme in lower case ("http", "file", ...); empty when the
// address does not start with one.
std::string SchemeOf(std::string_view address);

// A document of the view may go to this address (a link, a script, a frame,
// a redirect): http, https and the empty document.
bool ViewMayOpen(std::string_view address);

// A page's request for a new window on this address may be handed to the
// desktop's default browser.
bool DesktopMayOpen(std::string_view address);

}  // namespace kv::web
