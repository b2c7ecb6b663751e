// 号码对奖 with a draw file: 打开开奖数据… asks the desktop's file chooser, lists the file's
// draws newest first, a draw picked fills the draw, its own prizes and 福运奖, and 全部对奖
// checks the ticket against every draw; a file that cannot serve is named and changes nothing.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ticket_check_dlg.h"
#include "tests/support/headless_driver.h"
#include "tests/unit/app/main_window_fixture.h"

namespace {

namespace headless = kv::host::headless;

std::string TextOf(HWND hwnd) {
    char text[2048] = {};
    ::GetWindowText(hwnd, text, sizeof text);
    return text;
}

class TicketDrawsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("kv-ticket-draws-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        MainWindowTest::TearDown();
    }
    std::string Write(const char* name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void Open() {
        auto& dlg = Start();
        dlg.SendMessage(WM_SYSCOMMAND, IDM_TICKET_CHECK, 0);
        kv::app::tests::Pump();
    }
    HWND Item(int id) { return ::GetDlgItem(Dlg().m_ticketCheck.GetSafeHwnd(), id); }
    void Click(int id) {
        ::SendMessage(Dlg().m_ticketCheck.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                      reinterpret_cast<LPARAM>(Item(id)));
        kv::app::tests::Pump();
    }
    // Opens the file through the chooser, as the player picks it there.
    void OpenThroughChooser(const std::string& path) {
        headless::AnswerFileChoosers([path](const kv::host::OpenFileRequest& request) {
            EXPECT_EQ(request.title, "打开开奖数据");
            return std::optional<std::string>(path);
        });
        Click(IDC_TC_OPEN_DRAWS);
    }
    std::string ListItem(int index) {
        char text[256] = {};
        ::SendMessage(Item(IDC_TC_DRAWS), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
        return text;
    }
    void Choose(int index) {
        ::SendMessage(Item(IDC_TC_DRAWS), CB_SETCURSEL, index, 0);
        ::SendMessage(Dlg().m_ticketCheck.GetSafeHwnd(), WM_COMMAND,
                      MAKEWPARAM(IDC_TC_DRAWS, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(Item(IDC_TC_DRAWS)));
        kv::app::tests::Pump();
    }
    void SetText(int id, const char* text) {
        ::SetWindowText(Item(id), text);
        kv::app::tests::Pump();
    }

    std::filesystem::path folder_;
};

constexpr const char* kQlcDraws =
    "期号,开奖日期,基本号,特别号,一等奖,三等奖\n"
    "2024002,2024-01-03,\"01,02,03,04,05,06,08\",09,,1800\n"
    "2024001,2024-01-01,\"01,02,03,04,05,06,07\",08,1200000,\n"
    "2024003,2024-01-05,\"11,12,13,14,15,16,17\",18,,\n";

TEST_F(TicketDrawsTest, ListsTheDrawsPicksOneAndChecksAll) {
    Open();
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_TC_DRAWS))) << "no file open yet";
    OpenThroughChooser(Write("qlc.csv", kQlcDraws));
    EXPECT_EQ(::SendMessage(Item(IDC_TC_GAME), CB_GETCURSEL, 0, 0), 1) << "the file's game";
    ASSERT_EQ(::SendMessage(Item(IDC_TC_DRAWS), CB_GETCOUNT, 0, 0), 3);
    EXPECT_TRUE(::IsWindowEnabled(Item(IDC_TC_DRAWS)));
    EXPECT_EQ(ListItem(0), "2024003  2024-01-05  11 12 13 14 15 16 17 + 18");
    EXPECT_EQ(ListItem(2), "2024001  2024-01-01  01 02 03 04 05 06 07 + 08");

    Choose(2);
    EXPECT_EQ(TextOf(Item(IDC_TC_DRAW)), "01 02 03 04 05 06 07 + 08");
    EXPECT_EQ(TextOf(Item(IDC_TC_PRIZE1)), "1200000");
    EXPECT_EQ(TextOf(Item(IDC_TC_PRIZE3)), "");
    Choose(1);
    EXPECT_EQ(TextOf(Item(IDC_TC_PRIZE1)), "");
    EXPECT_EQ(TextOf(Item(IDC_TC_PRIZE3)), "1800");

    SetText(IDC_TC_TICKET, "01 02 03 04 05 06 07");
    Click(IDC_TC_CHECK_ALL);
    // 2024001: 7 basic numbers, its own 1,200,000; 2024002: 6, its own 1,800; 2024003: none.
    EXPECT_EQ(TextOf(Item(IDC_TC_RESULTS)),
              "对奖 3 期，中奖 2 期\n"
              "每期都买共投入 ￥6元，奖金 ￥1201800元\n"
              "最佳：第 2024001 期 ￥1200000元\n"
              "中奖的各期：\n"
              "2024001  2024-01-01  基本7+特别0  ￥1200000元\n"
              "2024002  2024-01-03  基本6+特别0  ￥1800元\n");
    EXPECT_EQ(TextOf(Item(IDC_TC_PROBLEM)), "");
}

TEST_F(TicketDrawsTest, AFileDroppedOnTheWindowOpensAsIfChosen) {
    Open();
    const std::string path = Write("dropped.csv", kQlcDraws);
    RECT window{};
    ::GetWindowRect(Dlg().m_ticketCheck.GetSafeHwnd(), &window);
    headless::DropFiles(POINT{window.left + 300, window.top + 300}, {path, "/tmp/another.csv"});
    kv::app::tests::Pump();
    EXPECT_EQ(::SendMessage(Item(IDC_TC_DRAWS), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(::SendMessage(Item(IDC_TC_GAME), CB_GETCURSEL, 0, 0), 1);
}

TEST_F(TicketDrawsTest, AFileThatCannotServeIsNamedAndChangesNothing) {
    Open();
    SetText(IDC_TC_TICKET, "01 02 03 04 05 06 + 07");
    Click(IDC_TC_CHECK_ALL);
    EXPECT_EQ(TextOf(Item(IDC_TC_PROBLEM)), "先打开开奖数据，再全部对奖");

    const struct {
        const char* name;
        std::string text;
        const char* problem;
    } cases[] = {
        {"binary.csv", std::string("issue,red,blue\n\0\1", 17),
         "无法使用开奖数据：binary.csv 第 2 行：二进制数据，不是开奖数据的文本文件"},
        {"nogame.csv", "期号,号码\n2024001,1\n",
         "无法使用开奖数据：nogame.csv 第 1 行：表头没有指明彩种"},
        {"twice.csv", "issue,red,blue\n2024001,1 2 3 4 5 6,7\n2024001,1 2 3 4 5 6,8\n",
         "无法使用开奖数据：twice.csv 第 3 行：第 2024001 期出现了两次：第 2 行和第 3 行"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenThroughChooser(Write(c.name, c.text));
        EXPECT_EQ(TextOf(Item(IDC_TC_PROBLEM)).rfind(c.problem, 0), 0u)
            << TextOf(Item(IDC_TC_PROBLEM));
        EXPECT_EQ(TextOf(Item(IDC_TC_TICKET)), "01 02 03 04 05 06 + 07");
        EXPECT_FALSE(::IsWindowEnabled(Item(IDC_TC_DRAWS)));
    }
    // A cancelled chooser leaves all as it was.
    headless::AnswerFileChoosers(
        [](const kv::host::OpenFileRequest&) { return std::optional<std::string>(); });
    Click(IDC_TC_OPEN_DRAWS);
    EXPECT_EQ(TextOf(Item(IDC_TC_TICKET)), "01 02 03 04 05 06 + 07");
}

}  // namespace
