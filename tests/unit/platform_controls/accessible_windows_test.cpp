// What assistive technology sees of a dialog: each visible control's role,
// name and states, the parts the layer draws itself (a combo box's items, a
// button a tooltip names), the actions run through the queue as input, and
// the events told to the host.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/res/resource_module.h"
#include "platform/wnd/accessible.h"
#include "platform/wnd/controls/message_box.h"
#include "tests/support/dialog_items.h"
#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

using kv::host::AccessibleEvent;
using kv::host::AccessibleId;
using kv::host::AccessibleInfo;
using kv::host::AccessibleRole;
using Part = AccessibleId::Part;

// GetDlgItem looks controls up by these ids, so they must stay distinct within the template.
constexpr int kIcon = 10, kNameLabel = 11, kNameList = 12, kOk = 13, kCheck = 14, kHidden = 15;
constexpr int kRow = 16, kRowValue = 17, kNamedButton = 18;
// TemplateItem passes 0 for an item that has no name string, so a real string id must not be 0.
constexpr unsigned kRowName = 500, kButtonName = 501;

// Serves the two name strings the template refers to.
class NameStrings : public kv::res::ResourceModule {
public:
    // The dialog is built straight from tmpl_, so nothing in these tests needs a template, bitmap,
    // icon or cursor from the module.
    const kv::res::DialogTemplate* FindDialog(unsigned) const override { return nullptr; }
    kv::res::ResourceBytes FindBitmap(unsigned) const override { return {}; }
    kv::res::ResourceBytes FindIcon(unsigned) const override { return {}; }
    kv::res::ResourceBytes FindCursor(unsigned) const override { return {}; }
    // An unknown id returns false and leaves text as it was.
    bool FindString(unsigned id, std::string& text) const override {
        // In the tree {0} becomes the control's own text and {1} the text of the control after it:
        // "1注" and "￥5元" give "一等奖, 1注, 奖金 ￥5元".
        static const std::map<unsigned, std::string> strings = {{kRowName, "一等奖, {0}, 奖金 {1}"},
                                                                {kButtonName, "打开网站"}};
        auto it = strings.find(id);
        if (it == strings.end()) {
            return false;
        }
        text = it->second;
        return true;
    }
};

// Returning TRUE for WM_INITDIALOG lets the dialog manager put the focus on the first tab stop.
// The icon and the label have no WS_TABSTOP, so that is the combo box, which is why the tests
// start with the focus there.
INT_PTR QuietDialog(HWND, UINT msg, WPARAM, LPARAM) {
    return msg == WM_INITDIALOG ? TRUE : FALSE;
}

// Items made here differ in place by x alone; the other three numbers are the same for each. A
// nameId of 0 means the item has no name string.
kv::res::DialogItemTemplate TemplateItem(int id, const char* cls, const char* text, DWORD style,
                                         short x, unsigned nameId = 0) {
    kv::res::DialogItemTemplate item = kv::tests::DialogItem(id, cls, text, style, x, 4, 30, 12);
    item.nameId = nameId;
    return item;
}

// Keeps the id beside its description, because a test that found a node by its name or place still
// needs the id to act on it or to ask for its parent.
struct Node {
    AccessibleId id;
    AccessibleInfo info;
};

class AccessibleWindowsTest : public ControlsTest {
protected:
    // The string module is in place before the dialog is created, so the name strings can be
    // resolved at whatever moment the tree asks for them.
    void SetUp() override {
        ControlsTest::SetUp();
        // The module is a global setting, so the one in force is remembered here for TearDown to
        // put back.
        previous_ = kv::res::GetResourceModule();
        kv::res::SetResourceModule(&strings_);
        tmpl_.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
        tmpl_.cx = 300;
        tmpl_.cy = 100;
        tmpl_.caption = "关于";
        tmpl_.fontFace = "宋体";
        tmpl_.pointSize = 9;
        // The order matters. The label must come directly before the combo box to name it, and
        // kRowValue directly after kRow to fill {1} of its name. The first test also expects the
        // nodes in this order.
        tmpl_.items = {
            TemplateItem(kIcon, "Static", "", SS_ICON, 0),
            TemplateItem(kNameLabel, "Static", "名称：", SS_LEFT, 30),
            TemplateItem(kNameList, "ComboBox", "", CBS_DROPDOWNLIST | WS_TABSTOP, 60),
            TemplateItem(kOk, "Button", "确定(&O)", BS_DEFPUSHBUTTON | WS_TABSTOP, 90),
            TemplateItem(kCheck, "Button", "每次都问", BS_AUTOCHECKBOX | WS_TABSTOP, 120),
            TemplateItem(kHidden, "Static", "藏起来", SS_LEFT, 150),
            TemplateItem(kRow, "Static", "1注", SS_CENTER, 180, kRowName),
            TemplateItem(kRowValue, "Static", "￥5元", SS_CENTER, 210),
            TemplateItem(kNamedButton, "Button", "", BS_OWNERDRAW | WS_TABSTOP, 240, kButtonName),
        };
        dlg_ = CreateDialogIndirectParam(nullptr, &tmpl_, parent_, QuietDialog, 0);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a null dialog. TearDown still runs, and previous_ has been set by then.
        ASSERT_NE(dlg_, nullptr);
        // Hidden from the start, so it has no node until a test shows it and expects the dialog's
        // children to change.
        ShowWindow(GetDlgItem(dlg_, kHidden), SW_HIDE);
        for (const char* item : {"甲", "乙", "丙"}) {
            SendMessage(Item(kNameList), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        // The middle one of three items is chosen, which leaves a different item on either side:
        // one test goes down to 0, another up to 2.
        SendMessage(Item(kNameList), CB_SETCURSEL, 1, 0);
        SendMessage(Item(kCheck), BM_SETCHECK, BST_CHECKED, 0);
        ShowWindow(dlg_, SW_SHOW);
        Pump();
    }
    // strings_ is a member of the fixture and dies with it, so the global module must stop
    // pointing at it before then.
    void TearDown() override {
        kv::res::SetResourceModule(previous_);
        ControlsTest::TearDown();
    }

    HWND Item(int id) const { return GetDlgItem(dlg_, id); }
    kv::host::AccessibleTree& Tree() { return kv::wnd::AccessibleWindows(); }

    // A function that returns a value cannot use ASSERT_TRUE, so a failed lookup is recorded and
    // the caller goes on with a default AccessibleInfo.
    AccessibleInfo Describe(const AccessibleId& id) {
        AccessibleInfo info;
        EXPECT_TRUE(Tree().Describe(id, info));
        return info;
    }
    // Describes each child as it is listed and keeps the tree's order, so tests can compare by
    // position.
    std::vector<Node> ChildrenOf(const AccessibleId& id) {
        std::vector<Node> nodes;
        for (const AccessibleId& child : Tree().Children(id)) {
            nodes.push_back({child, Describe(child)});
        }
        return nodes;
    }
    // A node for a whole window carries index -1; indexes from 0 up are for parts that come in
    // numbers, such as list items and tools.
    static AccessibleId Of(HWND hwnd) { return {hwnd, Part::Window, -1}; }

    NameStrings strings_;
    const kv::res::ResourceModule* previous_ = nullptr;
    kv::res::DialogTemplate tmpl_;
    HWND dlg_ = nullptr;
};

// Nine template items give seven nodes: the hidden static is left out, and so is kRowValue, whose
// text the row's name already speaks.
TEST_F(AccessibleWindowsTest, EachVisibleControlHasItsRoleNameAndStates) {
    using namespace kv::host;
    struct Expected {
        AccessibleId id;
        AccessibleRole role;
        std::string name;
        unsigned states;  // of kStateEnabled ... kStateDefault, the others masked off
    };
    // States outside this mask, such as selected or editable, are not compared, so a control may
    // report them without failing the test.
    const unsigned mask = kStateEnabled | kStateFocusable | kStateFocused | kStateVisible |
                          kStateShowing | kStateCheckable | kStateChecked | kStateDefault |
                          kStateExpandable | kStateExpanded;
    const unsigned shown = kStateEnabled | kStateVisible | kStateShowing;
    // The caption "确定(&O)" is expected as "确定(O)": the mnemonic's ampersand is dropped from the
    // name but the letter stays.
    const std::vector<Expected> expected = {
        {Of(Item(kIcon)), AccessibleRole::Image, "", shown},
        {Of(Item(kNameLabel)), AccessibleRole::Label, "名称：", shown},
        // No text of its own: the label before it names it, without the colon.
        {Of(Item(kNameList)), AccessibleRole::ComboBox, "名称",
         shown | kStateFocusable | kStateFocused | kStateExpandable},
        {Of(Item(kOk)), AccessibleRole::PushButton, "确定(O)",
         shown | kStateFocusable | kStateDefault},
        {Of(Item(kCheck)), AccessibleRole::CheckBox, "每次都问",
         shown | kStateFocusable | kStateCheckable | kStateChecked},
        // The name string reads the sibling after it, which the tree leaves out.
        {Of(Item(kRow)), AccessibleRole::Label, "一等奖, 1注, 奖金 ￥5元", shown},
        {Of(Item(kNamedButton)), AccessibleRole::PushButton, "打开网站", shown | kStateFocusable},
    };
    std::vector<Node> children = ChildrenOf(Of(dlg_));
    // Fatal, because the loop below indexes children by the positions of expected and would run
    // past the end if a node were missing.
    ASSERT_EQ(children.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(children[i].id, expected[i].id);
        EXPECT_EQ(children[i].info.role, expected[i].role);
        EXPECT_EQ(children[i].info.name, expected[i].name);
        EXPECT_EQ(children[i].info.states & mask, expected[i].states);
    }

    AccessibleInfo dialog = Describe(Of(dlg_));
    EXPECT_EQ(dialog.role, AccessibleRole::Dialog);
    EXPECT_EQ(dialog.name, "关于");
    EXPECT_EQ(Tree().Parent(Of(Item(kOk))), Of(dlg_));
    // The dialog is a popup, so parent_ merely owns it and the tree treats the dialog as a root.
    EXPECT_EQ(Tree().Parent(Of(dlg_)), std::nullopt);
}

TEST_F(AccessibleWindowsTest, PlacesAreOnTheScreenAndTextsAreWhatTheControlsShow) {
    RECT rc;
    GetWindowRect(Item(kOk), &rc);
    AccessibleInfo ok = Describe(Of(Item(kOk)));
    EXPECT_EQ(ok.screen.left, rc.left);
    EXPECT_EQ(ok.screen.bottom, rc.bottom);
    // Perform takes an index into this list, so 0 stands for "click" here and for "press" on the
    // combo box.
    EXPECT_EQ(ok.actions, std::vector<std::string>{"click"});

    AccessibleInfo row = Describe(Of(Item(kRow)));
    EXPECT_TRUE(row.hasText);
    // The text is still the control's own, although its name is the whole sentence built from the
    // name string.
    EXPECT_EQ(row.text, "1注");
    AccessibleInfo list = Describe(Of(Item(kNameList)));
    EXPECT_TRUE(list.chooses);
    // Zero-based, like CB_GETCURSEL: 1 is the second item, "乙".
    EXPECT_EQ(list.chosen, 1);
    EXPECT_EQ(list.valueText, "乙");
    EXPECT_EQ(list.actions, std::vector<std::string>{"press"});
}

TEST_F(AccessibleWindowsTest, AComboBoxHoldsItsListOfItemsWithTheChosenOneSelected) {
    // The drop list is a part between the box and its items. It is addressed through the combo
    // box's own handle, not through the handle of a list window.
    const AccessibleId drop{Item(kNameList), Part::DropList, -1};
    ASSERT_EQ(Tree().Children(Of(Item(kNameList))), std::vector<AccessibleId>{drop});
    std::vector<Node> items = ChildrenOf(drop);
    ASSERT_EQ(items.size(), 3u);
    std::vector<std::string> names;
    for (const Node& n : items) {
        names.push_back(n.info.name);
        EXPECT_EQ(n.info.role, AccessibleRole::ListItem);
        // Compared both ways, so the test fails if item 1 is not selected and also if item 0 or 2
        // is.
        EXPECT_EQ((n.info.states & kv::host::kStateSelected) != 0, n.id.index == 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_EQ(Tree().Parent(items[2].id), drop);
    // The closed list and its items stay in the tree; they are merely not showing.
    EXPECT_EQ(Describe(drop).states & kv::host::kStateShowing, 0u);

    // Opened through its action, the list shows and the box is expanded.
    ASSERT_TRUE(Tree().Perform(Of(Item(kNameList)), 0));
    Pump();
    EXPECT_NE(Describe(Of(Item(kNameList))).states & kv::host::kStateExpanded, 0u);
    EXPECT_NE(Describe(drop).states & kv::host::kStateShowing, 0u);
    EXPECT_NE(Describe(items[0].id).states & kv::host::kStateShowing, 0u);

    // The focus a screen reader follows goes down the open list and back to
    // the box when it closes.
    kv::host::headless::RecordAccessibleEvents();
    // Recording began after the list was opened, so the focus events of opening are not in the
    // way. The highlight starts on the chosen item 1, Down takes it to item 2, and Escape closes
    // the list without choosing.
    Key(VK_DOWN);
    Key(VK_ESCAPE);
    std::vector<AccessibleId> focus;
    for (const kv::host::headless::AccessibleNote& note :
         kv::host::headless::TakeAccessibleEvents()) {
        if (note.event == AccessibleEvent::Focus) {
            focus.push_back(note.node);
        }
    }
    EXPECT_EQ(focus, (std::vector<AccessibleId>{items[2].id, Of(Item(kNameList))}));
}

TEST_F(AccessibleWindowsTest, ChoosingAnItemTellsTheParentAsTheUsersChoiceWould) {
    // Choose checks the node and the index at once and reports that in its result, while the
    // change of selection waits in the queue. That is why the selection is still 1 until Pump
    // runs.
    ASSERT_TRUE(Tree().Choose(Of(Item(kNameList)), 2));
    EXPECT_EQ(SendMessage(Item(kNameList), CB_GETCURSEL, 0, 0), 1) << "runs in the queue's turn";
    Pump();
    EXPECT_EQ(SendMessage(Item(kNameList), CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(Describe(Of(Item(kNameList))).valueText, "丙");
    // With three items the valid indexes are 0 to 2, so 3 is refused, and a button has no items to
    // choose from.
    EXPECT_FALSE(Tree().Choose(Of(Item(kNameList)), 3));
    EXPECT_FALSE(Tree().Choose(Of(Item(kOk)), 0));
}

TEST_F(AccessibleWindowsTest, PressingAButtonClicksItAndADisabledOneTakesNothing) {
    Spy(Item(kOk));
    ASSERT_TRUE(Tree().Perform(Of(Item(kOk)), 0));
    EXPECT_TRUE(SequenceIgnoring({}).empty()) << "runs in the queue's turn";
    Pump();
    // The queued action reaches the button as BM_CLICK, which then plays a whole press and
    // release: the focus arrives with the press and the capture goes after the release. The dialog
    // is not spied on here, so a WM_COMMAND sent to it would not show.
    EXPECT_EQ(SequenceIgnoring({}),
              (std::vector<std::pair<HWND, UINT>>{{Item(kOk), BM_CLICK},
                                                  {Item(kOk), WM_LBUTTONDOWN},
                                                  {Item(kOk), WM_SETFOCUS},
                                                  {Item(kOk), WM_LBUTTONUP},
                                                  {Item(kOk), WM_CAPTURECHANGED}}));

    ClearLog();
    EnableWindow(Item(kOk), FALSE);
    EXPECT_EQ(Describe(Of(Item(kOk))).states & kv::host::kStateEnabled, 0u);
    // Cleared a second time, since disabling and describing the button may themselves have sent it
    // messages.
    ClearLog();
    // The request is still accepted for a disabled button, but no message may reach the button
    // when its turn comes.
    ASSERT_TRUE(Tree().Perform(Of(Item(kOk)), 0));
    Pump();
    EXPECT_EQ(SequenceIgnoring({}), (std::vector<std::pair<HWND, UINT>>{}));
    EXPECT_FALSE(Tree().Perform(Of(Item(kNameLabel)), 0)) << "a label has no action";
}

TEST_F(AccessibleWindowsTest, AButtonThatAWindowDrawsIsNamedByItsTooltip) {
    // The tooltip is what puts the extra node in the tree: the dialog has no child window at that
    // place.
    HWND tip = CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, "", WS_POPUP, 0, 0, 0, 0, dlg_,
                              nullptr, nullptr, nullptr);
    TOOLINFO ti;
    ti.hwnd = dlg_;
    // The uId is the tooltip's own key. The node's index is 0 instead, the position of the tool
    // among those registered.
    ti.uId = 77;
    // In client coordinates of dlg_, so the place on the screen is this plus the client origin, as
    // checked below.
    ti.rect = RECT{200, 60, 230, 80};
    // lpszText is a pointer to non-const char, so the text has to sit in a writable array.
    char text[] = "关闭";
    ti.lpszText = text;
    ASSERT_TRUE(SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));

    std::vector<Node> children = ChildrenOf(Of(dlg_));
    ASSERT_FALSE(children.empty());
    // Tools come after the child controls, so the new node is the last one.
    const Node& tool = children.back();
    EXPECT_EQ(tool.id, (AccessibleId{dlg_, Part::Tool, 0}));
    EXPECT_EQ(tool.info.role, AccessibleRole::PushButton);
    EXPECT_EQ(tool.info.name, "关闭");
    POINT origin{0, 0};
    ClientToScreen(dlg_, &origin);
    EXPECT_EQ(tool.info.screen.left, origin.x + 200);
    EXPECT_EQ(tool.info.screen.top, origin.y + 60);

    // Its action presses and releases the mouse over it.
    Spy(dlg_);
    ClearLog();
    ASSERT_TRUE(Tree().Perform(tool.id, 0));
    Pump();
    std::vector<std::pair<HWND, UINT>> clicks = SequenceIgnoring({});
    // With no control at that place the input goes to the dialog itself, and the pointer has to be
    // moved there before the button goes down.
    EXPECT_EQ(clicks, (std::vector<std::pair<HWND, UINT>>{
                          {dlg_, WM_MOUSEMOVE}, {dlg_, WM_LBUTTONDOWN}, {dlg_, WM_LBUTTONUP}}));
    DestroyWindow(tip);
}

TEST_F(AccessibleWindowsTest, AnEditControlIsTextThatTellsWhatTheUserTypes) {
    // Created right before the edit control, so that it is the sibling in front of it and gives it
    // its name, "备注" without the colon.
    CreateWindowEx(0, "Static", "备注：", WS_CHILD | WS_VISIBLE, 0, 60, 40, 16, dlg_, nullptr,
                   nullptr, nullptr);
    HWND edit = CreateWindowEx(0, "Edit", "ab", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 40, 60, 80, 16,
                               dlg_, nullptr, nullptr, nullptr);
    HWND secret = CreateWindowEx(0, "Edit", "码", WS_CHILD | WS_VISIBLE | ES_PASSWORD, 40, 80, 80,
                                 16, dlg_, nullptr, nullptr, nullptr);
    AccessibleInfo info = Describe(Of(edit));
    EXPECT_EQ(info.role, AccessibleRole::Text);
    EXPECT_EQ(info.name, "备注");
    EXPECT_TRUE(info.hasText);
    EXPECT_NE(info.states & kv::host::kStateEditable, 0u);
    // One typed character gives one bullet, so the length is told but not the content.
    EXPECT_EQ(Describe(Of(secret)).text, "●") << "a password is not read out";

    kv::host::headless::RecordAccessibleEvents();
    SetFocus(edit);
    // Sets the caret behind "ab" whatever focusing the control did to the selection, so the typed
    // "c" is appended and the caret ends at 3.
    SendMessage(edit, EM_SETSEL, 2, 2);
    kv::host::headless::TypeChar("c");
    Pump();
    info = Describe(Of(edit));
    EXPECT_EQ(info.text, "abc");
    EXPECT_EQ(info.caret, 3);
    std::vector<kv::host::headless::AccessibleNote> events =
        kv::host::headless::TakeAccessibleEvents();
    // Searched for and not compared as a whole, since focusing and typing may produce other events
    // as well.
    EXPECT_NE(std::find(events.begin(), events.end(),
                        kv::host::headless::AccessibleNote{Of(edit), AccessibleEvent::TextChanged}),
              events.end());

    // An arrow moves the caret, which the host hears of too.
    kv::host::headless::KeyPress(VK_LEFT);
    Pump();
    EXPECT_EQ(Describe(Of(edit)).caret, 2);
    events = kv::host::headless::TakeAccessibleEvents();
    EXPECT_NE(std::find(events.begin(), events.end(),
                        kv::host::headless::AccessibleNote{Of(edit), AccessibleEvent::CaretMoved}),
              events.end());
}

TEST_F(AccessibleWindowsTest, AMessageBoxIsADialogWithItsTextAndButton) {
    AccessibleInfo box;
    std::vector<std::pair<AccessibleRole, std::string>> controls;
    // MessageBox runs its own message loop and returns once the box is closed, so the box has to
    // be looked at from this callback inside that loop. The Return key at its end presses the
    // button; without it the test would hang.
    kv::host::headless::WhenIdle([&] {
        HWND active = GetActiveWindow();
        // Copied into locals of the test, because the box and its nodes no longer exist when
        // MessageBox has returned.
        box = Describe(Of(active));
        for (const Node& n : ChildrenOf(Of(active))) {
            controls.push_back({n.info.role, n.info.name});
        }
        kv::host::headless::KeyPress(VK_RETURN);
    });
    MessageBox(dlg_, "无法打开网址", "错误", MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(box.role, AccessibleRole::Dialog);
    EXPECT_EQ(box.name, "错误");
    EXPECT_NE(box.states & kv::host::kStateModal, 0u);
    // The icon is a node of its own with an empty name, and it comes before the text.
    EXPECT_EQ(controls, (std::vector<std::pair<AccessibleRole, std::string>>{
                            {AccessibleRole::Image, ""},
                            {AccessibleRole::Label, "无法打开网址"},
                            {AccessibleRole::PushButton, "确定"}}));
}

TEST_F(AccessibleWindowsTest, TheHostHearsOfFocusTextChoicesAndChildren) {
    kv::host::headless::RecordAccessibleEvents();
    SetFocus(Item(kOk));
    // The value has no node among the dialog's children, yet the host is told of its change, and
    // also that the name of the row which quotes it has changed.
    SetWindowText(Item(kRowValue), "￥10元");
    // A selection set by the program sends the parent no notification, but the host still has to
    // hear of it.
    SendMessage(Item(kNameList), CB_SETCURSEL, 0, 0);
    ShowWindow(Item(kHidden), SW_SHOW);
    std::vector<kv::host::headless::AccessibleNote> events =
        kv::host::headless::TakeAccessibleEvents();

    // Captures events by reference, so the same lambda searches the new batch after events is
    // assigned again below.
    auto told = [&](const AccessibleId& id, AccessibleEvent event) {
        return std::find(events.begin(), events.end(),
                         kv::host::headless::AccessibleNote{id, event}) != events.end();
    };
    EXPECT_TRUE(told(Of(Item(kOk)), AccessibleEvent::Focus));
    EXPECT_TRUE(told(Of(Item(kNameList)), AccessibleEvent::StateChanged)) << "lost the focus";
    EXPECT_TRUE(told(Of(Item(kRowValue)), AccessibleEvent::TextChanged));
    EXPECT_TRUE(told(Of(Item(kRow)), AccessibleEvent::NameChanged)) << "reads the changed text";
    EXPECT_TRUE(told(Of(Item(kNameList)), AccessibleEvent::SelectionChanged));
    EXPECT_TRUE(told(Of(dlg_), AccessibleEvent::ChildrenChanged));

    // A disabled dialog disables its controls too.
    EnableWindow(dlg_, FALSE);
    events = kv::host::headless::TakeAccessibleEvents();
    EXPECT_TRUE(told(Of(Item(kOk)), AccessibleEvent::StateChanged));
    // The button's own enabled style was not touched; the state comes from the disabled dialog
    // above it.
    EXPECT_EQ(Describe(Of(Item(kOk))).states & kv::host::kStateEnabled, 0u);
    EnableWindow(dlg_, TRUE);
    // The name is put together again from the texts of the moment, so it shows the new value.
    EXPECT_EQ(Describe(Of(Item(kRow))).name, "一等奖, 1注, 奖金 ￥10元");
}

}  // namespace
}  // namespace kv::wnd::controls::tests
