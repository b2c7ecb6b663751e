// The dialog templates. Positions and sizes are dialog units; the windows that
// use the page and main-window templates move every control to their own pixel
// layout, so those positions only need to be close.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/constants.h"
#include "res/catalogue.h"
#include "res/resource.h"
#include "res/site_address.h"

namespace kv {

namespace {

using kv::res::DialogItemTemplate;
using kv::res::DialogTemplate;

// Names for the last argument of the text helpers, so that a call reads plainly. A hidden control
// is still created with its dialog and keeps its id; it just stays off screen until the window
// shows it.
constexpr bool kShown = true;
constexpr bool kHidden = false;

constexpr const char* kSongFace = "宋体";
// The Windows values DEFAULT_CHARSET (1) and GB2312_CHARSET (134). The two QLC pages ask for the
// second, the other dialogs for the first.
constexpr int kDefaultCharset = 1;
constexpr int kChineseCharset = 134;

// WS_CHILD is set either way, because the controls of a dialog are its child windows; only
// WS_VISIBLE depends on the argument.
DWORD Visibility(bool shown) {
    return WS_CHILD | (shown ? WS_VISIBLE : 0);
}

// The other control helpers end here. The name and icon numbers keep the defaults of
// DialogItemTemplate; Named and IconPicture set them afterwards on the finished item.
DialogItemTemplate Item(int id, const char* className, std::string text, DWORD style, short x,
                        short y, short cx, short cy) {
    DialogItemTemplate item;
    item.id = id;
    item.className = className;
    item.text = std::move(text);
    item.style = style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

// The text is empty, so a button made here has no label of its own. Callers wrap it in Named to
// give it one; buttons with visible text, as in the ticket window, go through Item directly.
DialogItemTemplate PushButton(int id, short x, short y, short cx, short cy) {
    return Item(id, "Button", "", Visibility(kShown) | WS_TABSTOP | BS_PUSHBUTTON, x, y, cx, cy);
}

// A drop-down list without edit field; cy is the height of the dropped list.
DialogItemTemplate DropDownList(int id, short x, short y, short cx, short cy) {
    // WS_VSCROLL lets the dropped list scroll when its entries do not fit in cy. The template
    // holds no entries, so a list is empty until the window fills it.
    return Item(id, "ComboBox", "", Visibility(kShown) | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                x, y, cx, cy);
}

// WS_GROUP starts a new group at the label, so arrow keys do not carry the focus across it from
// the controls before. Without SS_NOPREFIX an ampersand in the text marks a shortcut letter and is
// not drawn as such.
DialogItemTemplate LeftText(int id, std::string text, short x, short y, short cx, short cy,
                            bool shown) {
    return Item(id, "Static", std::move(text), Visibility(shown) | WS_GROUP | SS_LEFT, x, y, cx,
                cy);
}

// Like LeftText, but centred in its box, so the columns of the result rows stay lined up whatever
// the length of their texts.
DialogItemTemplate CentredText(int id, std::string text, short x, short y, short cx, short cy,
                               bool shown) {
    return Item(id, "Static", std::move(text), Visibility(shown) | WS_GROUP | SS_CENTER, x, y, cx,
                cy);
}

// The picture is chosen by the icon's resource number, not by the text, which stays empty. The id
// is -1 because no code needs to find this control again.
DialogItemTemplate IconPicture(int iconId, short x, short y, short cx, short cy) {
    DialogItemTemplate item = Item(-1, "Static", "", Visibility(kShown) | SS_ICON, x, y, cx, cy);
    item.iconId = iconId;
    return item;
}

// A control whose label is part of a picture, named by a string.
DialogItemTemplate Named(DialogItemTemplate item, unsigned nameId) {
    // The item comes in by value and goes back out, so a call can wrap another helper inside an
    // initialiser list. The visible text is left alone: a summary label keeps both its text and
    // its name.
    item.nameId = nameId;
    return item;
}

// The three labels of one result row: count, prize per ticket, money. Only
// the prize keeps its template text; the other two are filled in before they
// are ever shown.
void AddResultRow(std::vector<DialogItemTemplate>& items, int countId, int prizeId, int moneyId,
                  const char* prize, short y) {
    // The row reads as one line, named after its level: the rows come in
    // level order, one count label each.
    const auto level = static_cast<unsigned>(
        std::count_if(items.begin(), items.end(),
                      [](const DialogItemTemplate& i) { return i.text == "一等奖注数"; }));
    // The level is counted before this push, so it starts at 0: the first row gets name 231, the
    // sixth 236, the seventh 237. The label text must stay the same as the one counted above; if
    // only one of them changed, each row would count 0 and be named as level 1.
    items.push_back(
        Named(CentredText(countId, "一等奖注数", 156, y, 69, 9, kHidden), IDS_NAME_ROW_1 + level));
    // The prize becomes a std::string here, so it must not be null.
    items.push_back(CentredText(prizeId, prize, 233, y, 69, 9, kHidden));
    // The three boxes of a row span 156 to 225, 233 to 302 and 343 to 412, so they do not overlap.
    items.push_back(CentredText(moneyId, "奖金", 343, y, 69, 9, kHidden));
}

// The font fields count only with DS_SETFONT in the style, which each caller passes. Items keep
// the order given, and that order, not their position, decides where the Tab key goes next. A
// weight of 0 leaves the choice to the system, 400 is normal.
DialogTemplate Dialog(DWORD style, DWORD exStyle, short cx, short cy, const char* caption,
                      int pointSize, int weight, int charset,
                      std::vector<DialogItemTemplate> items) {
    DialogTemplate dialog;
    dialog.style = style;
    dialog.exStyle = exStyle;
    dialog.cx = cx;
    dialog.cy = cy;
    dialog.caption = caption;
    dialog.fontFace = kSongFace;
    dialog.pointSize = pointSize;
    dialog.weight = weight;
    dialog.charset = charset;
    dialog.items = std::move(items);
    return dialog;
}

// A calculator page: a child dialog without caption that its parent moves
// and shows, named like its tab.
DialogTemplate Page(unsigned nameId, short cx, short cy, bool border, DWORD exStyle, int charset,
                    std::vector<DialogItemTemplate> items) {
    // DS_CONTROL and WS_EX_CONTROLPARENT let the Tab key move from the parent into the page's
    // controls and out again. WS_VISIBLE is left out, so a new page stays hidden until it is
    // shown.
    DialogTemplate page =
        Dialog(DS_SETFONT | DS_CONTROL | WS_CHILD | (border ? WS_BORDER : 0),
               WS_EX_CONTROLPARENT | exStyle, cx, cy, "", 10, 400, charset, std::move(items));
    page.nameId = nameId;
    return page;
}

// The icon and the version line share the id -1 and cannot be told apart by id; only the link and
// the OK button can be looked up. OK is the default button, so Enter presses it. The version is
// plain text here and has to be edited by hand.
DialogTemplate AboutBox() {
    return Dialog(
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 235, 57, "关于 Kelvora",
        9, 0, kDefaultCharset,
        {
            IconPicture(IDR_MAINFRAME, 11, 17, 20, 20),
            Item(-1, "Static", "Kelvora1.0 版",
                 Visibility(kShown) | WS_GROUP | SS_NOPREFIX | SS_LEFT, 40, 10, 119, 8),
            Item(IDOK, "Button", "确定",
                 Visibility(kShown) | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 178, 7, 50, 14),
            LeftText(IDC_ABOUT_LINK, "Tesvane-福利彩票模拟购买平台", 40, 38, 172, 8, kShown),
        });
}

// The ticket window: a plain dialog in the desktop's frame, as the About box. Its
// window lays the controls out in pixels; the places here only need to be close.
DialogTemplate TicketCheckBox() {
    // Some labels below are given an empty text: they start blank and only hold a place for notes
    // and messages.
    auto label = [](int id, const char* text, short x, short y, short cx) {
        return LeftText(id, text, x, y, cx, 9, kShown);
    };
    // ES_AUTOHSCROLL lets the text run on past the width of the box; without it typing would stop
    // at the right edge. Each edit sits two units above its label, for example 26 against 28, so
    // that the two texts line up.
    auto edit = [](int id, short x, short y, short cx) {
        return Item(id, "Edit", "", Visibility(kShown) | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, x,
                    y, cx, 12);
    };
    // A grid of balls is drawn over a static; its name is a string.
    auto grid = [](int id, unsigned nameId, short x, short y) {
        // A static normally ignores the mouse and the Tab key. SS_NOTIFY makes it report clicks
        // and WS_TABSTOP gives it a place in the tab order. The 10 by 10 size is only a
        // placeholder.
        return Named(
            Item(id, "Static", "", Visibility(kShown) | WS_TABSTOP | SS_NOTIFY, x, y, 10, 10),
            nameId);
    };
    // BS_AUTOCHECKBOX flips its own mark on a click, so the window only has to read the state.
    auto check = [](int id, const char* text, short x, short y, short cx) {
        return Item(id, "Button", text, Visibility(kShown) | WS_TABSTOP | BS_AUTOCHECKBOX, x, y, cx,
                    10);
    };
    // The order of this list matters. Tab follows it, which is why the draw field at y 92 comes
    // before the ticket grids at y 44. Each captioned list or edit also follows its label
    // directly, since screen readers commonly take a field's name from the static before it. Enter
    // presses the default button IDC_TC_CHECK, and Escape sends IDCANCEL, the same command as the
    // close button.
    return Dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 0,
                  374, 430, "号码对奖", 9, 0, kDefaultCharset,
                  {
                      label(IDC_TC_GAME_LABEL, "彩种：", 7, 8, 26),
                      DropDownList(IDC_TC_GAME, 34, 6, 50, 60),
                      label(IDC_TC_FORM_LABEL, "玩法：", 100, 8, 26),
                      DropDownList(IDC_TC_FORM, 127, 6, 50, 60),
                      label(IDC_TC_DRAWS_LABEL, "开奖期：", 190, 8, 30),
                      DropDownList(IDC_TC_DRAWS, 222, 6, 145, 120),
                      label(IDC_TC_TICKET_LABEL, "彩票号码：", 7, 28, 44),
                      edit(IDC_TC_TICKET, 54, 26, 313),
                      // The draw field comes next in the tab order, then the grids.
                      label(IDC_TC_DRAW_LABEL, "开奖号码：", 7, 94, 44),
                      edit(IDC_TC_DRAW, 54, 92, 313),
                      grid(IDC_TC_TICKET_GRID, IDS_NAME_TICKET_GRID, 7, 44),
                      grid(IDC_TC_TICKET_BLUE_GRID, IDS_NAME_TICKET_BLUE_GRID, 180, 44),
                      label(IDC_TC_SIZE, "", 180, 80, 187),
                      grid(IDC_TC_DRAW_GRID, IDS_NAME_DRAW_GRID, 7, 110),
                      grid(IDC_TC_DRAW_BLUE_GRID, IDS_NAME_DRAW_BLUE_GRID, 180, 110),
                      label(IDC_TC_MULTIPLE_LABEL, "倍数：", 7, 162, 26),
                      edit(IDC_TC_MULTIPLE, 34, 160, 20),
                      label(IDC_TC_PRIZE1_LABEL, "一等奖：", 64, 162, 36),
                      edit(IDC_TC_PRIZE1, 100, 160, 50),
                      label(IDC_TC_PRIZE2_LABEL, "二等奖：", 160, 162, 36),
                      edit(IDC_TC_PRIZE2, 196, 160, 50),
                      label(IDC_TC_PRIZE3_LABEL, "三等奖：", 256, 162, 36),
                      edit(IDC_TC_PRIZE3, 292, 160, 50),
                      label(IDC_TC_PRIZE_NOTE, "", 7, 176, 360),
                      check(IDC_TC_FUYUN, "福运奖", 7, 190, 44),
                      label(IDC_TC_FUYUN_NOTE, "", 54, 191, 313),
                      check(IDC_TC_AFTER_TAX, "税后", 7, 212, 44),
                      label(IDC_TC_PROBLEM, "", 7, 228, 360),
                      Item(IDC_TC_CHECK, "Button", "对奖",
                           Visibility(kShown) | WS_TABSTOP | BS_DEFPUSHBUTTON, 7, 242, 50, 16),
                      Item(IDC_TC_FILL_PAGE, "Button", "填入计算页",
                           Visibility(kShown) | WS_TABSTOP | BS_PUSHBUTTON, 64, 242, 64, 16),
                      Item(IDC_TC_OPEN_DRAWS, "Button", "打开开奖数据…",
                           Visibility(kShown) | WS_TABSTOP | BS_PUSHBUTTON, 135, 242, 74, 16),
                      Item(IDC_TC_CHECK_ALL, "Button", "全部对奖",
                           Visibility(kShown) | WS_TABSTOP | BS_PUSHBUTTON, 215, 242, 56, 16),
                      Item(IDCANCEL, "Button", "关闭",
                           Visibility(kShown) | WS_TABSTOP | BS_PUSHBUTTON, 317, 242, 50, 16),
                      Item(IDC_TC_RESULTS, "Static", "", Visibility(kShown) | SS_LEFT | SS_NOPREFIX,
                           7, 264, 360, 160),
                  });
}

// The four calculator pages are not items here but templates of their own; the tab buttons share
// their name strings with them. WS_EX_APPWINDOW gives the window a taskbar button. The site link
// starts hidden, and its text is read from SiteBaseUrl once, when DialogTable first builds its
// table.
DialogTemplate MainWindow() {
    return Dialog(
        WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_SETFONT,
        WS_EX_APPWINDOW | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE, 455, 300, "Kelvora", 10, 0,
        kDefaultCharset,
        {
            Named(PushButton(IDC_TAB_SSQ_FUSHI, 72, 89, 80, 22), IDS_NAME_SSQ_FUSHI),
            Named(PushButton(IDC_TAB_SSQ_DANTUO, 153, 90, 80, 22), IDS_NAME_SSQ_DANTUO),
            Named(PushButton(IDC_TAB_QLC_FUSHI, 237, 90, 80, 22), IDS_NAME_QLC_FUSHI),
            Named(PushButton(IDC_TAB_QLC_DANTUO, 319, 90, 80, 22), IDS_NAME_QLC_DANTUO),
            LeftText(IDC_SITE_LINK, std::string(SiteBaseUrl()), 76, 157, 166, 13, kHidden),
            Named(PushButton(IDC_LOGO, 74, 191, 136, 42), IDS_NAME_LOGO),
        });
}

// The page is put together in three steps: the inputs with the button and summary, then one row
// per prize level, then the total. The rows and the total start hidden, the rest is visible.
DialogTemplate SsqFuShiPage() {
    std::vector<DialogItemTemplate> items = {
        Named(DropDownList(IDC_SSQFS_RED_BOUGHT, 102, 19, 26, 100), IDS_NAME_RED_BOUGHT),
        Named(DropDownList(IDC_SSQFS_RED_HIT, 190, 19, 26, 100), IDS_NAME_RED_HIT),
        Named(DropDownList(IDC_SSQFS_BLUE_BOUGHT, 299, 18, 26, 100), IDS_NAME_BLUE_BOUGHT),
        Named(DropDownList(IDC_SSQFS_BLUE_HIT, 387, 18, 26, 100), IDS_NAME_BLUE_HIT),
        Named(PushButton(IDC_SSQFS_CALCULATE, 177, 37, 83, 17), IDS_NAME_CALCULATE),
        Named(LeftText(IDC_SSQFS_SUMMARY, "中奖情况", 73, 41, 103, 9, kShown), IDS_NAME_SUMMARY),
    };
    // Rows have to be added from level 1 down, because AddResultRow takes the level from the rows
    // already in the list. Swapping two calls would give both rows the wrong name without any
    // error.
    AddResultRow(items, IDC_SSQFS_L1_COUNT, IDC_SSQFS_L1_PRIZE, IDC_SSQFS_L1_MONEY, "￥7574662元",
                 93);
    AddResultRow(items, IDC_SSQFS_L2_COUNT, IDC_SSQFS_L2_PRIZE, IDC_SSQFS_L2_MONEY, "￥223663元",
                 110);
    AddResultRow(items, IDC_SSQFS_L3_COUNT, IDC_SSQFS_L3_PRIZE, IDC_SSQFS_L3_MONEY, "￥3000元",
                 125);
    AddResultRow(items, IDC_SSQFS_L4_COUNT, IDC_SSQFS_L4_PRIZE, IDC_SSQFS_L4_MONEY, "￥200元", 144);
    AddResultRow(items, IDC_SSQFS_L5_COUNT, IDC_SSQFS_L5_PRIZE, IDC_SSQFS_L5_MONEY, "￥10元", 169);
    AddResultRow(items, IDC_SSQFS_L6_COUNT, IDC_SSQFS_L6_PRIZE, IDC_SSQFS_L6_MONEY, "￥5元", 200);
    // The text is a placeholder in a hidden label. It is added after the rows, so it also comes
    // last when the controls are walked in order.
    items.push_back(
        Named(LeftText(IDC_SSQFS_TOTAL, "静态", 323, 227, 69, 9, kHidden), IDS_NAME_TOTAL));
    // This page alone carries the tool-window and context-help extended
    // styles; neither changes a child window without caption.
    return Page(IDS_NAME_SSQ_FUSHI, 449, 294, true, WS_EX_TOOLWINDOW | WS_EX_CONTEXTHELP,
                kDefaultCharset, std::move(items));
}

// Same build as the compound page, with two more lists for the banker and drag numbers. The button
// stands first in the list, so Tab reaches it before the inputs. Ids overlap with the other page:
// 1017 is the drag-hit list here but the summary label there, so a control must be looked up in
// its own page.
DialogTemplate SsqDanTuoPage() {
    std::vector<DialogItemTemplate> items = {
        Named(PushButton(IDC_SSQDT_CALCULATE, 326, 37, 83, 17), IDS_NAME_CALCULATE),
        Named(DropDownList(IDC_SSQDT_BANKER_BOUGHT, 102, 19, 26, 100), IDS_NAME_RED_BANKER_BOUGHT),
        Named(DropDownList(IDC_SSQDT_BANKER_HIT, 203, 19, 26, 100), IDS_NAME_RED_BANKER_HIT),
        Named(DropDownList(IDC_SSQDT_DRAG_BOUGHT, 313, 18, 26, 100), IDS_NAME_RED_DRAG_BOUGHT),
        Named(DropDownList(IDC_SSQDT_DRAG_HIT, 415, 18, 26, 100), IDS_NAME_RED_DRAG_HIT),
        Named(DropDownList(IDC_SSQDT_BLUE_BOUGHT, 87, 39, 26, 100), IDS_NAME_BLUE_BOUGHT),
        Named(DropDownList(IDC_SSQDT_BLUE_HIT, 170, 39, 26, 100), IDS_NAME_BLUE_HIT),
        Named(LeftText(IDC_SSQDT_SUMMARY, "中奖情况", 240, 41, 86, 9, kShown), IDS_NAME_SUMMARY),
    };
    // All three ids are passed for each row because they follow no fixed step: level 1 has 1056,
    // 1054 and 1037, while level 2 has 1038, 1039 and 1040.
    AddResultRow(items, IDC_SSQDT_L1_COUNT, IDC_SSQDT_L1_PRIZE, IDC_SSQDT_L1_MONEY, "￥7574662元",
                 93);
    AddResultRow(items, IDC_SSQDT_L2_COUNT, IDC_SSQDT_L2_PRIZE, IDC_SSQDT_L2_MONEY, "￥223663元",
                 110);
    AddResultRow(items, IDC_SSQDT_L3_COUNT, IDC_SSQDT_L3_PRIZE, IDC_SSQDT_L3_MONEY, "￥3000元",
                 125);
    AddResultRow(items, IDC_SSQDT_L4_COUNT, IDC_SSQDT_L4_PRIZE, IDC_SSQDT_L4_MONEY, "￥200元", 144);
    AddResultRow(items, IDC_SSQDT_L5_COUNT, IDC_SSQDT_L5_PRIZE, IDC_SSQDT_L5_MONEY, "￥10元", 169);
    AddResultRow(items, IDC_SSQDT_L6_COUNT, IDC_SSQDT_L6_PRIZE, IDC_SSQDT_L6_MONEY, "￥5元", 200);
    items.push_back(
        Named(LeftText(IDC_SSQDT_TOTAL, "静态", 323, 227, 69, 9, kHidden), IDS_NAME_TOTAL));
    return Page(IDS_NAME_SSQ_DANTUO, 467, 292, true, 0, kDefaultCharset, std::move(items));
}

// This game has seven prize levels, one more than the SSQ pages, so the rows stand closer together
// at the bottom and the names run up to IDS_NAME_ROW_1 + 6, which is 237.
DialogTemplate QlcFuShiPage() {
    std::vector<DialogItemTemplate> items = {
        Named(PushButton(IDC_QLCFS_CALCULATE, 177, 37, 83, 17), IDS_NAME_CALCULATE),
        Named(DropDownList(IDC_QLCFS_BOUGHT, 70, 19, 26, 100), IDS_NAME_BOUGHT),
        Named(DropDownList(IDC_QLCFS_BASIC_HIT, 186, 19, 26, 100), IDS_NAME_BASIC_HIT),
        Named(DropDownList(IDC_QLCFS_SPECIAL_HIT, 306, 19, 26, 100), IDS_NAME_SPECIAL_HIT),
        Named(LeftText(IDC_QLCFS_SUMMARY, "中奖情况", 73, 41, 97, 9, kShown), IDS_NAME_SUMMARY),
    };
    AddResultRow(items, IDC_QLCFS_L1_COUNT, IDC_QLCFS_L1_PRIZE, IDC_QLCFS_L1_MONEY, "￥1415896元",
                 93);
    AddResultRow(items, IDC_QLCFS_L2_COUNT, IDC_QLCFS_L2_PRIZE, IDC_QLCFS_L2_MONEY, "￥23656元",
                 113);
    AddResultRow(items, IDC_QLCFS_L3_COUNT, IDC_QLCFS_L3_PRIZE, IDC_QLCFS_L3_MONEY, "￥2330元",
                 131);
    AddResultRow(items, IDC_QLCFS_L4_COUNT, IDC_QLCFS_L4_PRIZE, IDC_QLCFS_L4_MONEY, "￥200元", 151);
    AddResultRow(items, IDC_QLCFS_L5_COUNT, IDC_QLCFS_L5_PRIZE, IDC_QLCFS_L5_MONEY, "￥50元", 170);
    AddResultRow(items, IDC_QLCFS_L6_COUNT, IDC_QLCFS_L6_PRIZE, IDC_QLCFS_L6_MONEY, "￥10元", 189);
    AddResultRow(items, IDC_QLCFS_L7_COUNT, IDC_QLCFS_L7_PRIZE, IDC_QLCFS_L7_MONEY, "￥5元", 206);
    items.push_back(
        Named(LeftText(IDC_QLCFS_TOTAL, "静态", 323, 227, 69, 9, kHidden), IDS_NAME_TOTAL));
    // Unlike the SSQ pages, the two QLC pages have no border and ask for the Chinese character
    // set.
    return Page(IDS_NAME_QLC_FUSHI, 464, 279, false, 0, kChineseCharset, std::move(items));
}

// Five lists feed this page, and its seven rows are built as on the QLC compound page, with the
// same prizes and heights.
DialogTemplate QlcDanTuoPage() {
    std::vector<DialogItemTemplate> items = {
        Named(PushButton(IDC_QLCDT_CALCULATE, 274, 37, 83, 17), IDS_NAME_CALCULATE),
        Named(DropDownList(IDC_QLCDT_BANKER_BOUGHT, 86, 19, 26, 100), IDS_NAME_BANKER_BOUGHT),
        Named(DropDownList(IDC_QLCDT_BANKER_HIT, 174, 19, 26, 100), IDS_NAME_BANKER_HIT),
        Named(DropDownList(IDC_QLCDT_DRAG_BOUGHT, 297, 18, 26, 100), IDS_NAME_DRAG_BOUGHT),
        Named(DropDownList(IDC_QLCDT_DRAG_HIT, 385, 18, 26, 100), IDS_NAME_BASIC_HIT),
        Named(DropDownList(IDC_QLCDT_SPECIAL_HIT, 86, 39, 26, 100), IDS_NAME_SPECIAL_HIT),
        Named(LeftText(IDC_QLCDT_SUMMARY, "中奖情况", 162, 41, 97, 9, kShown), IDS_NAME_SUMMARY),
    };
    AddResultRow(items, IDC_QLCDT_L1_COUNT, IDC_QLCDT_L1_PRIZE, IDC_QLCDT_L1_MONEY, "￥1415896元",
                 93);
    AddResultRow(items, IDC_QLCDT_L2_COUNT, IDC_QLCDT_L2_PRIZE, IDC_QLCDT_L2_MONEY, "￥23656元",
                 113);
    AddResultRow(items, IDC_QLCDT_L3_COUNT, IDC_QLCDT_L3_PRIZE, IDC_QLCDT_L3_MONEY, "￥2330元",
                 131);
    AddResultRow(items, IDC_QLCDT_L4_COUNT, IDC_QLCDT_L4_PRIZE, IDC_QLCDT_L4_MONEY, "￥200元", 151);
    AddResultRow(items, IDC_QLCDT_L5_COUNT, IDC_QLCDT_L5_PRIZE, IDC_QLCDT_L5_MONEY, "￥50元", 170);
    AddResultRow(items, IDC_QLCDT_L6_COUNT, IDC_QLCDT_L6_PRIZE, IDC_QLCDT_L6_MONEY, "￥10元", 189);
    // Level 7 uses the ids 1100 to 1102, beyond the total's 1096. The ticket window uses the same
    // three numbers for other controls, so they mean something only together with their dialog.
    AddResultRow(items, IDC_QLCDT_L7_COUNT, IDC_QLCDT_L7_PRIZE, IDC_QLCDT_L7_MONEY, "￥5元", 206);
    items.push_back(
        Named(LeftText(IDC_QLCDT_TOTAL, "静态", 323, 227, 69, 9, kHidden), IDS_NAME_TOTAL));
    return Page(IDS_NAME_QLC_DANTUO, 448, 268, false, 0, kChineseCharset, std::move(items));
}

}  // namespace

// The table is built on the first call and then kept until the program ends, so the span, and
// pointers to templates inside it, stay valid. Later calls cost nothing more. Entries are found by
// id, so their order is free, but a new template must be added here or no lookup will find it.
std::span<const DialogEntry> DialogTable() {
    static const std::vector<DialogEntry> table = {
        {IDD_ABOUTBOX, AboutBox()},           {IDD_KELVORA_DIALOG, MainWindow()},
        {IDD_TICKET_CHECK, TicketCheckBox()}, {IDD_SSQ_FUSHI, SsqFuShiPage()},
        {IDD_SSQ_DANTUO, SsqDanTuoPage()},    {IDD_QLC_FUSHI, QlcFuShiPage()},
        {IDD_QLC_DANTUO, QlcDanTuoPage()},
    };
    return table;
}

}  // namespace kv
