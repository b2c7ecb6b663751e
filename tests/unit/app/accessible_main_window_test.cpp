// The main window as assistive technology sees it: the tabs by their
// captions holding their pages, each list by the label of its picture with
// its value, the calculate button, the summary line and the total, and the
// result rows read as one line each; a bet computed through the tree alone.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/wnd/accessible.h"
#include "platform/wnd/menu/menu_window.h"
#include "res/site_address.h"
#include "tests/support/headless_driver.h"
#include "tests/unit/app/main_window_fixture.h"

namespace {

using kv::host::AccessibleId;
using kv::host::AccessibleInfo;
using kv::host::AccessibleRole;
using Part = AccessibleId::Part;

// One element found in a walk of the tree. The info is a copy made when the element was described,
// so after anything changes the window it has to be described again or the window walked anew; the
// id is what later calls to the tree take.
struct Node {
    AccessibleId id;
    AccessibleInfo info;
};

kv::host::AccessibleTree& Tree() {
    return kv::wnd::AccessibleWindows();
}

// The node that stands for a whole window and not for a part of it, with -1 as its index. Serves
// both as the root of a walk and as the expected value when a node is compared with a window.
AccessibleId Of(HWND hwnd) {
    return {hwnd, Part::Window, -1};
}

// Every node under root, depth first, in tab order.
void Walk(const AccessibleId& root, std::vector<Node>& out) {
    // The root itself is not recorded, only what lies below it, so a test that needs the window's
    // own role or name describes it separately.
    for (const AccessibleId& child : Tree().Children(root)) {
        AccessibleInfo info;
        // A child that cannot be described is left out, but what lies below it is still walked.
        if (Tree().Describe(child, info)) {
            out.push_back({child, info});
        }
        // A drop list is recorded without going into it, so the entries of a list do not mix with
        // the nodes of the page.
        if (child.part != Part::DropList) {
            Walk(child, out);
        }
    }
}

std::vector<Node> NodesOf(HWND window) {
    std::vector<Node> nodes;
    Walk(Of(window), nodes);
    return nodes;
}

// Keeps the order of the walk, which lets tests compare the names or values found with a plain
// list in tab order.
std::vector<Node> WithRole(const std::vector<Node>& nodes, AccessibleRole role) {
    std::vector<Node> found;
    for (const Node& n : nodes) {
        if (n.info.role == role) {
            found.push_back(n);
        }
    }
    return found;
}

// The first node of that name in walk order, or nothing. When several nodes could share a name,
// narrow them down with WithRole first.
std::optional<Node> Named(const std::vector<Node>& nodes, const std::string& name) {
    for (const Node& n : nodes) {
        if (n.info.name == name) {
            return n;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Names(const std::vector<Node>& nodes) {
    std::vector<std::string> names;
    for (const Node& n : nodes) {
        names.push_back(n.info.name);
    }
    return names;
}

// Tabs are counted from 0 in the tree and pages from 1 in the window: chosen 0 is Page(1), and
// choosing 2 brings up page 3.
TEST_F(MainWindowTest, TheTabsReadTheirCaptionsAndHoldTheirPages) {
    auto& dlg = Start();
    std::vector<Node> nodes = NodesOf(dlg.GetSafeHwnd());
    std::vector<Node> lists = WithRole(nodes, AccessibleRole::PageTabList);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].info.chosen, 0);
    std::vector<Node> tabs = WithRole(nodes, AccessibleRole::PageTab);
    EXPECT_EQ(Names(tabs), (std::vector<std::string>{"双色球复式奖金计算", "双色球胆拖奖金计算",
                                                     "七乐彩复式奖金计算", "七乐彩胆拖奖金计算"}));
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(Tree().Parent(tabs[i].id), lists[0].id);
        // The first tab must be marked selected and the rest must not, so a second selected tab
        // fails as surely as a missing one.
        EXPECT_EQ((tabs[i].info.states & kv::host::kStateSelected) != 0, i == 0);
    }
    // The tab of the page on show holds it; the others hold nothing.
    std::vector<AccessibleId> held = Tree().Children(tabs[0].id);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0], Of(dlg.Page(1)->GetSafeHwnd()));
    EXPECT_TRUE(Tree().Children(tabs[1].id).empty());

    // Choosing the third tab shows its page, as a click on it would.
    ASSERT_TRUE(Tree().Choose(lists[0].id, 2));
    // The current page and the tree are read only after the messages that the choice queued have
    // run.
    kv::app::tests::Pump();
    EXPECT_EQ(dlg.m_nCurPage, 3);
    // Described afresh, because lists[0].info still holds the state from before the choice.
    AccessibleInfo list;
    ASSERT_TRUE(Tree().Describe(lists[0].id, list));
    EXPECT_EQ(list.chosen, 2);
    EXPECT_EQ(list.valueText, "七乐彩复式奖金计算");
}

TEST_F(MainWindowTest, TheLogoAndTheCloseButtonSayWhatTheyDo) {
    auto& dlg = Start();
    std::vector<Node> buttons = WithRole(NodesOf(dlg.GetSafeHwnd()), AccessibleRole::PushButton);
    EXPECT_TRUE(Named(buttons, "打开网站 Tesvane-福利彩票模拟购买平台"));
    std::optional<Node> close = Named(buttons, "关闭");
    ASSERT_TRUE(close);
    // The close button is a tool part inside a window, not a window of its own, yet it is read
    // among the push buttons like the logo.
    EXPECT_EQ(close->id.part, Part::Tool);
}

// What one page must read as when it is first shown. The names and values run in parallel, in the
// tab order of the lists, and the summary is the text of the summary line.
struct PageLists {
    int page;
    std::vector<std::string> names;
    std::vector<std::string> values;
    std::string summary;
};

class AccessiblePageTest : public MainWindowTest,
                           public ::testing::WithParamInterface<PageLists> {};

TEST_P(AccessiblePageTest, EachListReadsItsLabelAndValue) {
    auto& dlg = Start();
    dlg.ShowPage(GetParam().page);
    kv::app::tests::Pump();
    // The walk starts at the main window, yet it meets the lists of one page only, since the tabs
    // of pages not on show hold nothing.
    std::vector<Node> page = NodesOf(dlg.GetSafeHwnd());
    std::vector<Node> combos = WithRole(page, AccessibleRole::ComboBox);
    EXPECT_EQ(Names(combos), GetParam().names);
    std::vector<std::string> values;
    for (const Node& n : combos) {
        values.push_back(n.info.valueText);
    }
    EXPECT_EQ(values, GetParam().values);
    std::optional<Node> summary = Named(page, "购买情况");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->info.text, GetParam().summary);
    EXPECT_TRUE(Named(WithRole(page, AccessibleRole::PushButton), "奖金计算"));
    // Nothing is computed yet: no result row and no total.
    EXPECT_FALSE(Named(page, "预测总奖金"));
    // Result rows are labels too, so a count of exactly one proves that no row is there yet.
    EXPECT_EQ(WithRole(page, AccessibleRole::Label).size(), 1u);
}

// The summaries follow from the default values. Six reds and one blue make one ticket of 2 yuan,
// as do seven numbers on page 3. On pages 2 and 4 one banker and one drag cannot fill the six or
// seven places, so there are 0 tickets.
INSTANTIATE_TEST_SUITE_P(
    Pages, AccessiblePageTest,
    ::testing::Values(
        PageLists{1,
                  {"购买红球号码个数", "命中红球个数", "购买篮球个数", "命中篮球个数"},
                  {"6", "0", "1", "0"},
                  "共1注,￥2元"},
        PageLists{2,
                  {"购买红球胆码个数", "命中红球胆码个数", "购买红球拖码个数", "命中红球拖码个数",
                   "购买篮球个数", "命中篮球个数"},
                  {"1", "0", "1", "0", "1", "0"},
                  "共0注,￥0元"},
        PageLists{3, {"购买个数", "命中基码个数", "命中特码个数"}, {"7", "0", "0"}, "共1注,￥2元"},
        PageLists{4,
                  {"购买胆码个数", "命中胆码个数", "购买拖码个数", "命中基码个数", "命中特码个数"},
                  {"1", "0", "1", "0", "0"},
                  "共0注,￥0元"}));

// Sets up a bet, presses the button and reads the answer through the tree, with no mouse or
// keyboard input.
TEST_F(MainWindowTest, ABetComputedThroughTheTreeReadsItsRowsAsLines) {
    auto& dlg = Start();
    std::vector<Node> page = NodesOf(dlg.GetSafeHwnd());
    // 7 red with 6 hit, 1 blue with the blue hit.
    for (auto [name, item] : std::vector<std::pair<std::string, int>>{
             {"购买红球号码个数", 1}, {"命中红球个数", 6}, {"命中篮球个数", 1}}) {
        // The item is a position counted from 0, not the value shown: the red list begins at 6, so
        // item 1 is 7 reds, while the hit lists begin at 0, so their item equals the number of
        // hits.
        std::optional<Node> list = Named(page, name);
        ASSERT_TRUE(list) << name;
        ASSERT_TRUE(Tree().Choose(list->id, item));
    }
    kv::app::tests::Pump();
    // Seven reds give 7 ways to pick six, times one blue: 7 tickets at 2 yuan, 14 yuan. The window
    // is walked again because the first walk holds the old text.
    EXPECT_EQ(Named(NodesOf(dlg.GetSafeHwnd()), "购买情况")->info.text, "共7注,￥14元");

    std::optional<Node> calculate = Named(page, "奖金计算");
    ASSERT_TRUE(calculate);
    // Click is the one action the button offers, so index 0 below is sure to press it.
    ASSERT_EQ(calculate->info.actions, std::vector<std::string>{"click"});
    ASSERT_TRUE(Tree().Perform(calculate->id, 0));
    kv::app::tests::Pump();

    // The total and the rows appear only once a bet is computed, so the earlier walk cannot
    // contain them.
    page = NodesOf(dlg.GetSafeHwnd());
    std::optional<Node> total = Named(page, "预测总奖金");
    ASSERT_TRUE(total);
    // One prize of 7574662 plus six of 3000, 18000 together, makes 7592662.
    EXPECT_EQ(total->info.text, "￥7592662元");
    std::vector<std::string> rows;
    for (const Node& n : WithRole(page, AccessibleRole::Label)) {
        // Keeps the labels that name a prize level and passes over the other labels of the page.
        if (n.info.name.find("等奖") != std::string::npos) {
            rows.push_back(n.info.name);
        }
    }
    // Of the 7 tickets, the one leaving out the missed red has all six reds and the blue, level 1.
    // The other six each leave out a drawn red, so they have five reds and the blue, level 3.
    EXPECT_EQ(rows, (std::vector<std::string>{"一等奖, 1注, 单注奖金 ￥7574662元, 奖金 ￥7574662元",
                                              "三等奖, 6注, 单注奖金 ￥3000元, 奖金 ￥18000元"}));
}

TEST_F(MainWindowTest, FocusIsToldOnEveryMoveAndIsTheWindowThatTakesTheKeys) {
    auto& dlg = Start();
    HWND main = dlg.GetSafeHwnd();
    kv::host::headless::RecordAccessibleEvents();
    // Tab, Tab onto the tabs, Shift+Tab, a click on a list, a page switch.
    const std::vector<std::pair<std::string, std::function<void()>>> moves = {
        {"Tab", [] { kv::app::tests::PressKey(VK_TAB); }},
        {"Tab again",
         [] {
             // The number of presses depends on the tab order of the first page; a control added
             // or removed before the tabs changes where this move ends.
             kv::app::tests::PressKey(VK_TAB);
             kv::app::tests::PressKey(VK_TAB);
             kv::app::tests::PressKey(VK_TAB);
             kv::app::tests::PressKey(VK_TAB);
         }},
        {"Shift+Tab", [] { kv::host::headless::KeyPress(VK_TAB, false, true); }},
        {"a click on a list",
         [main] {
             // Escape pressed on the main window itself closes it, as the application test relies
             // on; here it is meant for the list that the click opens.
             kv::app::tests::ClickClient(main, {678 + 20, 120 + 42});
             kv::host::headless::KeyPress(VK_ESCAPE);
         }},
        {"a page switch",
         [main] {
             // The point lies at x = 31 + 378 + 86 = 495, on the third tab: two tab widths of 189
             // past the left edge of the first, then 86 into it.
             kv::app::tests::ClickClient(main, {31 + 2 * 189 + 86, 101});
         }},
    };
    HWND before = ::GetFocus();
    for (const auto& [what, move] : moves) {
        SCOPED_TRACE(what);
        move();
        kv::app::tests::Pump();
        std::vector<AccessibleId> focused;
        for (const kv::host::headless::AccessibleNote& note :
             kv::host::headless::TakeAccessibleEvents()) {
            if (note.event == kv::host::AccessibleEvent::Focus) {
                focused.push_back(note.node);
            }
        }
        // Compared with the focus after the previous move, so a move that does nothing fails here
        // and cannot pass on an old focus.
        EXPECT_NE(::GetFocus(), before) << "the move moved the focus";
        before = ::GetFocus();
        // Has to stop the test, because back() below must not be called on an empty vector.
        ASSERT_FALSE(focused.empty());
        // A tab disables itself once clicked: then the window takes the keys.
        EXPECT_EQ(focused.back(), Of(::GetFocus() ? ::GetFocus() : ::GetActiveWindow()));
        AccessibleInfo info;
        ASSERT_TRUE(Tree().Describe(focused.back(), info));
        EXPECT_NE(info.states & kv::host::kStateFocused, 0u);
    }
}

// The menu and the box run loops of their own, so the three steps are queued first and then run
// inside those loops. An ASSERT in a step leaves only that step; what the steps see is therefore
// stored in the locals above and checked at the end.
TEST_F(MainWindowTest, TheSystemMenuAndTheAboutBoxAreReadAndUsedThroughTheTree) {
    auto& dlg = Start();
    kv::host::headless::RecordAccessibleEvents();
    std::vector<std::string> items;
    bool aboutFocused = false;
    std::vector<Node> box;
    AccessibleInfo boxInfo;
    kv::host::headless::WhenIdle([&] {
        HWND menu = kv::wnd::TrackedMenuWindow();
        ASSERT_NE(menu, nullptr);
        std::vector<Node> nodes = NodesOf(menu);
        for (const Node& n : WithRole(nodes, AccessibleRole::MenuItem)) {
            items.push_back(n.info.name);
        }
        // Arrowing onto an item tells the host it has the focus.
        kv::host::headless::KeyPress(VK_UP);
    });
    kv::host::headless::WhenIdle([&] {
        std::vector<Node> nodes = NodesOf(kv::wnd::TrackedMenuWindow());
        for (const kv::host::headless::AccessibleNote& note :
             kv::host::headless::TakeAccessibleEvents()) {
            if (note.event == kv::host::AccessibleEvent::Focus &&
                note.node.part == Part::MenuItem) {
                AccessibleInfo info;
                // Overwritten by each menu item that reports focus, so the last item reached
                // decides. One Up from the opened menu has to land on About, the last item.
                aboutFocused = Tree().Describe(note.node, info) &&
                               info.name == "关于 Kelvora(A)..." &&
                               (info.states & kv::host::kStateFocused);
            }
        }
        std::optional<Node> about = Named(nodes, "关于 Kelvora(A)...");
        ASSERT_TRUE(about);
        // Opens the About box, in whose loop the next step runs.
        ASSERT_TRUE(Tree().Perform(about->id, 0));
    });
    kv::host::headless::WhenIdle([&] {
        HWND active = ::GetActiveWindow();
        ASSERT_NE(active, dlg.GetSafeHwnd());
        // The box is described on its own, as the walk below returns only what is inside it.
        Tree().Describe(Of(active), boxInfo);
        box = NodesOf(active);
        std::optional<Node> ok = Named(box, "确定");
        ASSERT_TRUE(ok);
        // Without this press the box would stay open and the Pump below would not come back.
        ASSERT_TRUE(Tree().Perform(ok->id, 0));
    });
    // The second argument holds Alt down: Alt+Space opens the system menu and starts the chain of
    // steps.
    kv::host::headless::KeyPress(VK_SPACE, true);
    kv::app::tests::Pump();

    EXPECT_FALSE(items.empty());
    EXPECT_EQ(items.back(), "关于 Kelvora(A)...");
    EXPECT_TRUE(aboutFocused);
    EXPECT_EQ(boxInfo.role, AccessibleRole::Dialog);
    EXPECT_EQ(boxInfo.name, "关于 Kelvora");
    std::vector<std::pair<AccessibleRole, std::string>> controls;
    for (const Node& n : box) {
        controls.push_back({n.info.role, n.info.name});
    }
    // Compares roles and names in order, so a control that is added, removed or moved in the box
    // shows up here.
    EXPECT_EQ(controls, (std::vector<std::pair<AccessibleRole, std::string>>{
                            {AccessibleRole::Image, ""},
                            {AccessibleRole::Label, "Kelvora1.0 版"},
                            {AccessibleRole::PushButton, "确定"},
                            {AccessibleRole::Link, "Tesvane-福利彩票模拟购买平台"}}));
    // The box is closed by now, but its nodes were copied while it was open and can still be read.
    std::optional<Node> ok = Named(box, "确定");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->info.states & (kv::host::kStateDefault | kv::host::kStateFocused),
              kv::host::kStateDefault | kv::host::kStateFocused);
    std::optional<Node> link = Named(box, "Tesvane-福利彩票模拟购买平台");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->info.description, kv::SiteBaseUrl()) << "its tooltip";
    EXPECT_EQ(::GetActiveWindow(), dlg.GetSafeHwnd()) << "OK closed the box";
}

}  // namespace
