/*
 * Acts as the current browser for as long as the object lives and hands out views that write each
 * call into a FakeViewRecord. The view and the browser's list share that record, so a test can
 * still read it after the view is gone.
 */
#include "tests/unit/platform_web/fake_browser.h"

struct FakeView : kv::web::NativeView {
    explicit FakeView(std::shared_ptr<FakeViewRecord> r) : record(std::move(r)) {}
    ~FakeView() override { record->destroyed = true; }
    void SetBounds(const RECT& bounds) override { record->bounds = bounds; }
    void SetVisible(bool visible) override { record->visible = visible; }
    void Navigate(const std::string& address) override { record->navigations.push_back(address); }
    void Focus() override { ++record->focusCount; }
    std::shared_ptr<FakeViewRecord> record;
};

FakeBrowser::FakeBrowser() {
    kv::web::SetBrowser(this);
}

FakeBrowser::~FakeBrowser() {
    kv::web::SetBrowser(nullptr);
}

std::unique_ptr<kv::web::NativeView> FakeBrowser::CreateView(void*, const kv::web::ViewLook& look,
                                                             kv::web::NativeViewEvents& events) {
    // A refusal adds no record, so Last() has nothing to return unless an earlier view was made.
    if (refuse) {
        return nullptr;
    }
    auto record = std::make_shared<FakeViewRecord>();
    record->look = look;
    record->events = &events;
    views.push_back(record);
    return std::make_unique<FakeView>(record);
}
