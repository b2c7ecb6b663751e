// Files dropped from the desktop go, as WM_DROPFILES, to the window under them or the nearest
// parent that accepts files, and nowhere when none does; DragQueryFile reads the paths and
// DragQueryPoint the place until DragFinish frees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

class DroppedFilesTest : public ControlsTest {
protected:
    std::vector<HDROP> DropsOnParent() const {
        std::vector<HDROP> drops;
        for (const Logged& entry : log_) {
            if (entry.hwnd == parent_ && entry.message == WM_DROPFILES) {
                drops.push_back(reinterpret_cast<HDROP>(entry.wParam));
            }
        }
        return drops;
    }
    void Drop(std::vector<std::string> paths) {
        kv::host::headless::DropFiles(POINT{kParentX + 30, kParentY + 25}, std::move(paths));
        Pump();
    }
};

TEST_F(DroppedFilesTest, GoToTheWindowThatAcceptsThemWithTheirPathsAndPlace) {
    Create("Static", "", 0, 20, 20, 60, 20, 1060);  // under the drop; it takes no files
    Spy(parent_);
    ClearLog();
    Drop({"/tmp/a.csv"});
    EXPECT_TRUE(DropsOnParent().empty()) << "a window that accepts no files gets none";

    DragAcceptFiles(parent_, TRUE);
    Drop({"/tmp/ssq.csv", "/home/player/下载/七乐彩.json"});
    const std::vector<HDROP> drops = DropsOnParent();
    ASSERT_EQ(drops.size(), 1u);
    const HDROP drop = drops[0];
    EXPECT_EQ(DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0), 2u);
    EXPECT_EQ(DragQueryFile(drop, 1, nullptr, 0),
              std::string("/home/player/下载/七乐彩.json").size());
    char path[64] = {};
    EXPECT_EQ(DragQueryFile(drop, 0, path, sizeof path), 12u);
    EXPECT_STREQ(path, "/tmp/ssq.csv");
    EXPECT_EQ(DragQueryFile(drop, 0, path, 5), 4u);
    EXPECT_STREQ(path, "/tmp");
    EXPECT_EQ(DragQueryFile(drop, 2, path, sizeof path), 0u);
    POINT point{};
    EXPECT_TRUE(DragQueryPoint(drop, &point));
    EXPECT_EQ(point.x, 30);
    EXPECT_EQ(point.y, 25);
    DragFinish(drop);
    EXPECT_EQ(DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0), 0u) << "freed";

    DragAcceptFiles(parent_, FALSE);
    ClearLog();
    Drop({"/tmp/a.csv"});
    EXPECT_TRUE(DropsOnParent().empty());
}

}  // namespace
}  // namespace kv::wnd::controls::tests
