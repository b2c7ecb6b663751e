// Ctrl+C on a page copies the answer shown, as kelvora-calc prints it for the same counts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/headless_driver.h"
#include "tests/unit/pages/page_harness.h"

namespace kv::pages::tests {
namespace {

using Choices = std::vector<std::pair<int, int>>;  // list id, value

// Sends C with only the last flag set, which is Ctrl; the third flag is Shift, as the menu test
// below passes it. Pumping before returning lets the page act on the key before the clipboard is
// read.
void CopyKey(PageHarness& h) {
    kv::host::headless::KeyPress('C', false, false, true);
    h.Pump();
}

// A clipboard without text reads as a marker of its own, so a failure message tells it apart from
// the "before" text that the tests plant.
std::string Clipboard() {
    return kv::host::headless::ClipboardText().value_or("<empty>");
}

TEST(PageCopyTest, CtrlCCopiesTheAnswerShownAsKelvoraCalcPrintsIt) {
    struct Case {
        const char* what;
        const PageKind& (*kind)();
        Choices choices;
        // In the first case 7 reds make C(7,6) = 7 bets: one holds all 6 hits and six hold 5, so
        // the total is 7574662 + 6 x 3000 = 7592662. In the second, 3 + 4 red hits exceed the 6
        // drawn, so the copied text is the bet line and the rejection.
        const char* text;  // kelvora-calc's output for the same counts
    } cases[] = {
        {"ssq-fushi --red 7 --red-hit 6 --blue 1 --blue-hit 1",
         SsqFuShiKind,
         {{1009, 7}, {1008, 6}, {1010, 1}, {1011, 1}},
         "共7注,￥14元\n"
         "一等奖\t6红+1\t1注\t￥7574662元\t￥7574662元\n"
         "二等奖\t6\t0注\t￥223663元\t￥0元\n"
         "三等奖\t5红+1蓝\t6注\t￥3000元\t￥18000元\n"
         "四等奖\t4红+1蓝, 5红\t0注\t￥200元\t￥0元\n"
         "五等奖\t3红+1蓝, 4红\t0注\t￥10元\t￥0元\n"
         "六等奖\t1蓝, 1红+1蓝, 2红+1蓝\t0注\t￥5元\t￥0元\n"
         "预测总奖金\t￥7592662元\n"},
        {"LANGUAGE=zh_CN ssq-dantuo --banker 2 --banker-hit 3 --drag 6 --drag-hit 4 --blue 3 "
         "--blue-hit 1",
         SsqDanTuoKind,
         {{1014, 2}, {1015, 3}, {1016, 6}, {1017, 4}, {1018, 3}, {1019, 1}},
         "共45注,￥90元\nrejected: 命中总数多于开奖号码数\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageHarness h(c.kind());
        // A known marker shows whether the key wrote anything: the page must leave it alone until
        // the first calculation.
        kv::host::headless::SetClipboardText("before");
        for (const auto& [listId, value] : c.choices) {
            h.Choose(listId, value);
        }
        CopyKey(h);
        EXPECT_EQ(Clipboard(), "before") << "nothing to copy before 奖金计算";
        h.ClickCalculate();
        CopyKey(h);
        EXPECT_EQ(Clipboard(), c.text);
        // A list changed afterwards changes the summary only: Copy still copies what is shown.
        h.Choose(c.choices.front().first, c.choices.front().second + 1);
        // The marker goes back because the clipboard still holds the answer from the earlier copy,
        // and the check below would pass without a new one. The list change was 7 to 8 or 2 to 3,
        // both values on offer.
        kv::host::headless::SetClipboardText("before");
        CopyKey(h);
        EXPECT_EQ(Clipboard(), c.text);
    }
}

TEST(PageCopyTest, ShiftF10AndTheMenuKeyOpenCopyResultsBelowTheFocusedControl) {
    struct Case {
        const char* what;
        UINT key;
        bool shift;
        UINT answer;  // the key pressed in the menu
        bool copies;
    } cases[] = {
        {"Shift+F10, then 复制结果(&C)", VK_F10, true, 'C', true},
        {"the menu key, then 复制结果(&C)", VK_APPS, false, 'C', true},
        {"Shift+F10, then Escape", VK_F10, true, VK_ESCAPE, false},
        {"the menu key, then Escape", VK_APPS, false, VK_ESCAPE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageHarness h(SsqFuShiKind());
        h.Choose(1009, 7);
        h.ClickCalculate();
        kv::host::headless::SetClipboardText("before");
        // Ctrl+C supplies the expected text, so the menu command is checked against the key and
        // not against a second written answer.
        CopyKey(h);
        const std::string answer = Clipboard();
        ASSERT_NE(answer, "before");
        kv::host::headless::SetClipboardText("before");
        const HWND focus = ::GetFocus();
        // The menu's place is measured from the focused control, so the focus has to be inside the
        // page.
        ASSERT_TRUE(::IsChild(h.page().GetSafeHwnd(), focus));
        kv::host::headless::ShownOnTop menu;
        // The answer is arranged before the key is pressed, because an open menu runs its own
        // message loop and Pump would not return until something closes it.
        kv::host::headless::AnswerNextLoop(c.answer, menu);
        kv::host::headless::KeyPress(c.key, false, c.shift, false);
        h.Pump();
        EXPECT_EQ(kv::host::headless::PendingSteps(), 0u) << "no menu took the keys";
        // This is the system's window class for popup menus.
        EXPECT_EQ(menu.className, "#32768");
        RECT control;
        ::GetWindowRect(focus, &control);
        // The menu's top left corner meets the control's bottom left corner.
        EXPECT_EQ(menu.rect.left, control.left);
        EXPECT_EQ(menu.rect.top, control.bottom);
        EXPECT_EQ(Clipboard(), c.copies ? answer : "before");
    }
}

}  // namespace
}  // namespace kv::pages::tests
