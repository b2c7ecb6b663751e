// A browser for tests: its views only remember what they were told,
// and a test makes them report committed navigations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/web/web_browser.h"

struct FakeView;

// What a fake view was told; outlives the view so tests can see it went.
struct FakeViewRecord {
    kv::web::ViewLook look;
    RECT bounds{};
    bool visible = false;
    std::vector<std::string> navigations;
    int focusCount = 0;
    bool destroyed = false;
    kv::web::NativeViewEvents* events = nullptr;
};

class FakeBrowser : public kv::web::Browser {
public:
    FakeBrowser();
    ~FakeBrowser() override;

    // The headless host has no native container; the fake takes any.
    bool CanHost(void*) const override { return true; }
    std::unique_ptr<kv::web::NativeView> CreateView(void* nativeContainer,
                                                    const kv::web::ViewLook& look,
                                                    kv::web::NativeViewEvents& events) override;

    bool refuse = false;  // CreateView answers null
    std::vector<std::shared_ptr<FakeViewRecord>> views;
    FakeViewRecord& Last() { return *views.back(); }
};
