// GetOpenFileName asks the desktop's file chooser with the caller's filters, title and
// folder, keeps the owner from input until it answers, and returns the path with its name
// and extension marked; a cancel, a buffer too small and a bad structure each fail as they
// should.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/wnd/common_dialogs.h"
#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

using kv::host::OpenFileRequest;

class OpenFileDialogTest : public ControlsTest {
protected:
    // Fills in a request that points at the caller's buffer, so file must outlive the returned
    // structure. size is passed separately so that a test can announce less room than the array
    // has.
    OPENFILENAME Ask(char* file, DWORD size) {
        OPENFILENAME ofn;
        ofn.hwndOwner = parent_;
        // Name and pattern list alternate, each ended by a zero byte. The literal's own terminator
        // follows the last "\0" and gives the empty string that closes the list.
        ofn.lpstrFilter = "开奖数据 (*.csv;*.json)\0*.csv;*.json\0所有文件\0*\0";
        ofn.lpstrFile = file;
        ofn.nMaxFile = size;
        ofn.lpstrTitle = "打开开奖数据";
        ofn.lpstrInitialDir = "/home/player";
        ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
        return ofn;
    }
};

TEST_F(OpenFileDialogTest, AsksTheDesktopsChooserAndReturnsThePath) {
    std::optional<OpenFileRequest> asked;
    bool ownerEnabled = true;
    // The answer runs inside GetOpenFileName, the one moment when the owner can be seen disabled.
    // The captured locals are still alive then.
    kv::host::headless::AnswerFileChoosers([&](const OpenFileRequest& request) {
        asked = request;
        ownerEnabled = IsWindowEnabled(parent_);
        return std::optional<std::string>("/home/player/下载/ssq.history.csv");
    });
    char file[260] = "";
    char title[64] = "";
    OPENFILENAME ofn = Ask(file, sizeof file);
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof title;
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_STREQ(file, "/home/player/下载/ssq.history.csv");
    // Both offsets count from the start of file. The extension starts after the last dot, so
    // "ssq.history.csv" gives "csv", twelve characters past the start of the name.
    EXPECT_STREQ(file + ofn.nFileOffset, "ssq.history.csv");
    EXPECT_STREQ(file + ofn.nFileExtension, "csv");
    EXPECT_STREQ(title, "ssq.history.csv");
    EXPECT_EQ(CommDlgExtendedError(), 0u);

    ASSERT_TRUE(asked);
    EXPECT_NE(asked->owner, nullptr);
    EXPECT_EQ(asked->title, "打开开奖数据");
    EXPECT_EQ(asked->folder, "/home/player");
    ASSERT_EQ(asked->filters.size(), 2u);
    EXPECT_EQ(asked->filters[0].name, "开奖数据 (*.csv;*.json)");
    // Semicolons separate patterns within one filter, so the first filter arrives as two patterns.
    EXPECT_EQ(asked->filters[0].patterns, (std::vector<std::string>{"*.csv", "*.json"}));
    EXPECT_EQ(asked->filters[1].patterns, std::vector<std::string>{"*"});
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(parent_));
}

TEST_F(OpenFileDialogTest, FailsAsTheCallerExpects) {
    const struct {
        const char* what;
        std::optional<std::string> answer;
        DWORD size;
        DWORD structSize;
        // Zero for a cancel: the call returns false as for an error, and only CommDlgExtendedError
        // tells the two apart.
        DWORD error;
    } cases[] = {
        {"the user cancels", std::nullopt, 260, sizeof(OPENFILENAME), 0},
        {"a path longer than the buffer", "/tmp/a-rather-long-name.csv", 10, sizeof(OPENFILENAME),
         FNERR_BUFFERTOOSMALL},
        {"a structure of another size", "/tmp/a.csv", 260, 12, CDERR_STRUCTSIZE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kv::host::headless::AnswerFileChoosers([&](const OpenFileRequest&) { return c.answer; });
        char file[260] = "kept";
        OPENFILENAME ofn = Ask(file, c.size);
        // Set after Ask so that the last case can present a wrong size.
        ofn.lStructSize = c.structSize;
        EXPECT_FALSE(GetOpenFileName(&ofn));
        EXPECT_EQ(CommDlgExtendedError(), c.error);
        EXPECT_TRUE(IsWindowEnabled(parent_));
        if (c.error == FNERR_BUFFERTOOSMALL) {
            // When the buffer is too small, its first two bytes receive the size needed,
            // terminator included: the 27-character path gives 28. It is copied out with memcpy
            // because a char array need not be aligned for a WORD.
            WORD needed = 0;
            std::memcpy(&needed, file, sizeof needed);
            EXPECT_EQ(needed, c.answer->size() + 1);
        } else {
            // The other failures must leave the caller's text alone.
            EXPECT_STREQ(file, "kept");
        }
    }
}

TEST_F(OpenFileDialogTest, TheFilterChosenFirstLeadsAndAFileWithoutExtensionHasNone) {
    std::optional<OpenFileRequest> asked;
    kv::host::headless::AnswerFileChoosers([&](const OpenFileRequest& request) {
        asked = request;
        // The dot in the folder name must not be taken for the start of an extension; with none in
        // the file name, nFileExtension is 0.
        return std::optional<std::string>("/srv/draws.d/history");
    });
    char file[260] = "";
    OPENFILENAME ofn = Ask(file, sizeof file);
    // Filter indexes start at 1, so 2 picks "所有文件", which must then come first in the request with
    // the other filter still present.
    ofn.nFilterIndex = 2;
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(ofn.nFileExtension, 0);
    EXPECT_STREQ(file + ofn.nFileOffset, "history");
    ASSERT_TRUE(asked);
    ASSERT_EQ(asked->filters.size(), 2u);
    EXPECT_EQ(asked->filters[0].name, "所有文件");
}

}  // namespace
}  // namespace kv::wnd::controls::tests
