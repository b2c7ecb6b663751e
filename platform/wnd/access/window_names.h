// Names and texts as a user sees them: a control's own text, else the name
// its template gives from the string table, else the label before it in the
// tab order, else its tooltip.
#pragma once

#include <string>

#include "platform/host/accessible.h"
#include "platform/wnd/core/window.h"

namespace kv::wnd::access {

std::string NameOf(const Window* w, kv::host::AccessibleRole role);
// The tooltip text shown over the whole window, if any.
std::string TipOf(const Window* w);
// What a static or edit control shows, without mnemonic marks.
std::string TextOf(const Window* w);
// True for a control whose text a sibling's name reads out ("{k}" in the
// sibling's name string): it is heard with that sibling, not on its own.
bool ReadWithSibling(const Window* w);
// The siblings whose names read this window's text.
std::vector<Window*> SiblingsReading(const Window* w);

}  // namespace kv::wnd::access
