/*
 * Answers resource lookups from the program's catalogue unless a test has hidden or replaced the
 * id. The overrides live in the one object TestResources returns, so they carry over from test to
 * test until Reset clears them.
 */
#include "tests/unit/app/app_test_resources.h"

#include "res/kelvora_resources.h"

const kv::res::DialogTemplate* AppTestResources::FindDialog(unsigned id) const {
    return hiddenDialogs_.contains(id) ? nullptr : KelvoraResources().FindDialog(id);
}

kv::res::ResourceBytes AppTestResources::FindBitmap(unsigned id) const {
    // A hidden bitmap comes back as empty ResourceBytes, where a hidden dialog is null.
    return hiddenBitmaps_.contains(id) ? kv::res::ResourceBytes{}
                                       : KelvoraResources().FindBitmap(id);
}

kv::res::ResourceBytes AppTestResources::FindIcon(unsigned id) const {
    return KelvoraResources().FindIcon(id);
}

kv::res::ResourceBytes AppTestResources::FindCursor(unsigned id) const {
    return KelvoraResources().FindCursor(id);
}

bool AppTestResources::FindString(unsigned id, std::string& text) const {
    // Hiding is checked before replacing, so an id that is both is not found, and text stays
    // untouched.
    if (hiddenStrings_.contains(id)) {
        return false;
    }
    if (const auto it = strings_.find(id); it != strings_.end()) {
        text = it->second;
        return true;
    }
    return KelvoraResources().FindString(id, text);
}

void AppTestResources::Reset() {
    hiddenDialogs_.clear();
    hiddenBitmaps_.clear();
    hiddenStrings_.clear();
    strings_.clear();
}

AppTestResources& TestResources() {
    // Built at the first call and kept until the process ends, so its address stays valid as the
    // resource module.
    static AppTestResources resources;
    return resources;
}
