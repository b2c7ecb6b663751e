// The resources of a program's module, asked for by number. A program hands
// its catalogue to the layer once at start (SetResourceModule); every loader
// of the layer (LoadBitmap, LoadIcon, LoadImage, LoadString, dialog creation
// from a template id) goes through it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/win/types.h"

namespace kv::res {

// One control of a dialog template. Positions and sizes are dialog units.
struct DialogItemTemplate {
    int id = -1;            // control id; -1 for controls without one
    std::string className;  // "Button", "Static", "ComboBox", or a registered class
    std::string text;       // UTF-8 window text
    int iconId = 0;         // for SS_ICON statics: the icon resource shown
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    // A string of the table that names the control for assistive technology
    // where its label is part of a picture; 0 for none. "{k}" in it stands
    // for the text of the k-th control after this one in template order,
    // which is then read as part of this control's name.
    unsigned nameId = 0;
};

// An extended dialog template. Positions and sizes are dialog units, which
// the layer converts to pixels through the template's font.
struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;   // UTF-8
    std::string fontFace;  // e.g. "宋体"
    int pointSize = 0;
    int weight = 0;
    int italic = 0;
    int charset = 0;
    // A string of the table that names a dialog without caption (a page) for
    // assistive technology; a button with the same name is the page's tab.
    unsigned nameId = 0;
    std::vector<DialogItemTemplate> items;
};

// The bytes of one stored image file: a BMP file (bitmaps), an ICO file (icon
// groups) or a CUR file (cursor groups).
using ResourceBytes = std::span<const std::uint8_t>;

class ResourceModule {
public:
    virtual ~ResourceModule() = default;
    // Each lookup answers null / empty when the id is not in the module.
    virtual const DialogTemplate* FindDialog(unsigned id) const = 0;
    virtual ResourceBytes FindBitmap(unsigned id) const = 0;
    // The same bitmap already in the form drawing reads: a 32-bit top-down
    // BMP whose rows are 4-byte aligned 0x00RRGGBB words, kept for as long as
    // the module. The layer draws from those rows where they lie, so it holds
    // no decoded copy of its own. Empty when the module has none.
    virtual ResourceBytes FindDrawnBitmap(unsigned) const { return {}; }
    virtual ResourceBytes FindIcon(unsigned id) const = 0;
    virtual ResourceBytes FindCursor(unsigned id) const = 0;
    // Answers false when the string table has no entry with this id.
    virtual bool FindString(unsigned id, std::string& text) const = 0;
};

// The module that the loaders of the layer read from. The layer does not own
// it; the program keeps it alive for as long as windows exist.
void SetResourceModule(const ResourceModule* module);
const ResourceModule* GetResourceModule();
// Counts the SetResourceModule calls, so that what was read from one module
// is never taken for another's at the same address.
unsigned ResourceModuleGeneration();

}  // namespace kv::res
