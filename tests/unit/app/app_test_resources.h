// The program's catalogue with one id hidden or changed, for the paths that
// need a resource to fail.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/res/resource_module.h"

class AppTestResources : public kv::res::ResourceModule {
public:
    const kv::res::DialogTemplate* FindDialog(unsigned id) const override;
    kv::res::ResourceBytes FindBitmap(unsigned id) const override;
    kv::res::ResourceBytes FindIcon(unsigned id) const override;
    kv::res::ResourceBytes FindCursor(unsigned id) const override;
    bool FindString(unsigned id, std::string& text) const override;

    void HideDialog(unsigned id) { hiddenDialogs_.insert(id); }
    void HideBitmap(unsigned id) { hiddenBitmaps_.insert(id); }
    void ReplaceString(unsigned id, std::string text) { strings_[id] = std::move(text); }
    void HideString(unsigned id) { hiddenStrings_.insert(id); }
    // Back to the catalogue as it is.
    void Reset();

private:
    std::set<unsigned> hiddenDialogs_;
    std::set<unsigned> hiddenBitmaps_;
    std::set<unsigned> hiddenStrings_;
    std::map<unsigned, std::string> strings_;
};

AppTestResources& TestResources();
