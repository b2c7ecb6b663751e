/*
 * Drives a calculator page from its constant description: the lists give counts, the counts make a
 * bet, and the engine's answer fills the total and the result rows. BindControls has to attach the
 * labels and lists before InitPage fills them, and InitPage creates the brush that PageColours
 * hands out. The bet last calculated is kept in the page's answered member, from which the copy
 * key and the results menu build their text anew. Layout may run before the controls exist, so it
 * checks their handles first.
 */
#include "pages/calculator_page.h"

#include <algorithm>
#include <string>

#include "engine/answer_text.h"
#include "engine/format_text.h"
#include "pages/clipboard_text.h"
#include "pages/menu_place.h"
#include "res/resource.h"

namespace kv::pages {

using kv::engine::FormatMoney;
using kv::engine::FormatSummary;
using kv::engine::FormatTickets;

namespace {

// The result of the search is dereferenced unchecked, so desc.form has to be a name the engine's
// table holds.
const engine::BetForm& FormOf(const PageDescription& desc) {
    return *engine::FindBetForm(desc.form);
}

void SetUpButton(const PageParts& parts) {
    parts.calculate.SetBitmapStrip(IDB_CALCULATE, FALSE);
    parts.calculate.SubclassDlgItem(parts.desc.buttonId, &parts.page);
}

// Item k of a list has to stand for lo + k, because ChooseAndCalculate picks items by that offset.
// A list style that sorts would break this by putting "10" before "2".
void FillLists(const PageParts& parts) {
    const engine::BetForm& form = FormOf(parts.desc);
    for (size_t i = 0; i < parts.desc.lists.size(); ++i) {
        const engine::CountField& field = form.counts[i];
        CDBComboBox& box = parts.lists[i];
        for (int n = field.lo; n <= field.hi; ++n) {
            box.AddString(std::to_string(n).c_str());
        }
        box.SetCurSel(0);
    }
}

void MoveLabel(CStatic& label, int x, int y, int width) {
    label.MoveWindow(x, y, width, kLabelHeight, TRUE);
}

void ShowLabel(CStatic& label, bool show) {
    label.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The total field shows money ("￥…元") or, for a rejected bet, the reason; until the
// first answer it is hidden with its template's text.
bool ShowsReason(CStatic& total) {
    // Reads the label's own style bit; IsWindowVisible would also answer no while a parent window
    // is hidden.
    if ((total.GetStyle() & WS_VISIBLE) == 0) {
        return false;
    }
    CString text;
    total.GetWindowText(text);
    const std::string shown(static_cast<const char*>(text));
    // The leading sign alone tells money from a reason, so FormatMoney's text has to begin with it
    // and no rejection text may.
    return !shown.empty() && !shown.starts_with("￥");
}

// A reason gets the large box; money gets the one-line label place. Every switch between the two
// kinds of text has to come through here, or the new text keeps the other's size.
void PlaceTotal(CStatic& total, bool reason) {
    if (reason) {
        total.MoveWindow(kReasonRect.left, kReasonRect.top, kReasonRect.right - kReasonRect.left,
                         kReasonRect.bottom - kReasonRect.top, TRUE);
    } else {
        MoveLabel(total, kTotalAt.x, kTotalAt.y, kResultWidth);
    }
}

}  // namespace

// Runs inside the base dialog's OnInitDialog, which calls DoDataExchange. The spans in parts are
// indexed by the description's sizes, so each needs at least as many objects as its table has
// entries.
void BindControls(CDataExchange* pDX, const PageParts& parts) {
    for (size_t i = 0; i < parts.desc.lists.size(); ++i) {
        DDX_Control(pDX, parts.desc.lists[i].id, parts.lists[i]);
    }
    DDX_Control(pDX, parts.desc.summaryId, parts.summary);
    for (size_t i = 0; i < parts.desc.rows.size(); ++i) {
        const RowIds& ids = parts.desc.rows[i];
        ResultRow& row = parts.rows[i];
        DDX_Control(pDX, ids.count, row.count);
        DDX_Control(pDX, ids.perTicket, row.perTicket);
        DDX_Control(pDX, ids.money, row.money);
    }
    DDX_Control(pDX, parts.desc.totalId, parts.total);
}

// Call once per page, after the base OnInitDialog: filling the lists needs attached windows, and
// CreateSolidBrush expects a brush object that holds nothing yet.
void InitPage(const PageParts& parts) {
    if (!parts.desc.buttonAfterLists) {
        SetUpButton(parts);
    }
    FillLists(parts);
    if (parts.desc.buttonAfterLists) {
        SetUpButton(parts);
    }
    // The first item of every list: the lowest of each count.
    engine::BetCounts first;
    const engine::BetForm& form = FormOf(parts.desc);
    for (size_t i = 0; i < form.counts.size(); ++i) {
        first.values[i] = form.counts[i].lo;
    }
    // Written here because SetCurSel sends no change notification, so the handler that updates the
    // summary does not run for the first choice.
    parts.summary.SetWindowText(FormatSummary(engine::TicketsOf(form.make(first))).c_str());
    parts.white.CreateSolidBrush(kTextBackground);
}

BOOL PaintBackground(CWnd& page, CDC* pDC, UINT bitmapId) {
    CBitmap picture;
    picture.LoadBitmap(bitmapId);
    BITMAP info{};
    if (picture.GetSafeHandle() != nullptr) {
        picture.GetObject(sizeof(info), &info);
    }
    CRect client;
    page.GetClientRect(&client);
    // A picture that did not load is never drawn; if loading or drawing fails, the whole client
    // area gets the plain ground instead.
    if (picture.GetSafeHandle() != nullptr &&
        pDC->DrawState(CPoint(0, 0), CSize(info.bmWidth, info.bmHeight), &picture, DST_BITMAP)) {
        // The ground only where the picture does not reach: right of it and below it.
        const LONG right = std::min<LONG>(client.right, info.bmWidth);
        const LONG bottom = std::min<LONG>(client.bottom, info.bmHeight);
        // Picture and strips do not overlap, so no pixel is painted twice and flickers. For a
        // client area of 800 x 450 and a picture of 790 x 430, the first strip spans x 790 to 800
        // down to y 430, the second the full width from y 430 to 450. With a larger picture both
        // are empty.
        pDC->FillSolidRect(CRect(right, client.top, client.right, bottom), kPageGround);
        pDC->FillSolidRect(CRect(client.left, bottom, client.right, client.bottom), kPageGround);
    } else {
        pDC->FillSolidRect(&client, kPageGround);
    }
    picture.DeleteObject();
    return TRUE;
}

HBRUSH PageColours(const CWnd& page, CDC* pDC, CWnd* pWnd, UINT nCtlColor, HBRUSH defaultBrush,
                   CBrush& white) {
    // Handles are compared, not pointers, since MFC may pass a temporary CWnd for the same window.
    const bool isPage = pWnd != nullptr && pWnd->GetSafeHwnd() == page.GetSafeHwnd();
    if (!isPage && nCtlColor != CTLCOLOR_STATIC) {
        return defaultBrush;
    }
    pDC->SetBkColor(kTextBackground);
    pDC->SetTextColor(kTextColour);
    // The brush stays the page's property: Windows only paints with it, so it has to live as long
    // as the page does. Its colour matches the text background, which keeps boxes from showing
    // behind the letters.
    return static_cast<HBRUSH>(white.GetSafeHandle());
}

void LayOutPage(const PageParts& parts) {
    // One handle answers for all lists, as BindControls attaches them in one pass; the summary
    // stands for the labels likewise. The button is tested by itself because InitPage attaches it
    // later.
    if (!parts.lists.empty() && parts.lists.front().GetSafeHwnd() != nullptr) {
        for (size_t i = 0; i < parts.desc.lists.size(); ++i) {
            const POINT at = parts.desc.lists[i].at;
            parts.lists[i].MoveWindow(at.x, at.y, kListSize.cx, kListSize.cy, TRUE);
        }
    }
    if (parts.calculate.GetSafeHwnd() != nullptr) {
        parts.calculate.MoveWindow(parts.desc.buttonLeft, kButtonTop, kButtonSize.cx,
                                   kButtonSize.cy, TRUE);
    }
    if (parts.summary.GetSafeHwnd() != nullptr) {
        const PageDescription& desc = parts.desc;
        MoveLabel(parts.summary, desc.summaryAt.x, desc.summaryAt.y, desc.summaryWidth);
        for (size_t i = 0; i < desc.rows.size(); ++i) {
            const int top = desc.rowTops[i];
            MoveLabel(parts.rows[i].count, kCountLeft, top, kResultWidth);
            MoveLabel(parts.rows[i].perTicket, kPerTicketLeft, top, kResultWidth);
            MoveLabel(parts.rows[i].money, kMoneyLeft, top, kResultWidth);
        }
        // The place follows the text now shown; otherwise a resize would squeeze a reason into the
        // money label's single line.
        PlaceTotal(parts.total, ShowsReason(parts.total));
    }
}

int ReadCount(CWnd& page, int listId) {
    return static_cast<int>(page.GetDlgItemInt(listId, nullptr, TRUE));
}

// The i-th list fills the i-th count, so the description's lists have to follow the order of the
// form's count fields.
engine::AnyBet ReadBet(const PageParts& parts) {
    engine::BetCounts counts;
    for (size_t i = 0; i < parts.desc.lists.size(); ++i) {
        counts.values[i] = ReadCount(parts.page, parts.desc.lists[i].id);
    }
    return FormOf(parts.desc).make(counts);
}

void ShowSummary(const PageParts& parts) {
    parts.summary.SetWindowText(FormatSummary(engine::TicketsOf(ReadBet(parts))).c_str());
}

void Calculate(const PageParts& parts) {
    const engine::AnyBet bet = ReadBet(parts);
    ShowAnswer(parts, engine::AnswerBet(bet));
    // Stored for a rejected bet too, so that copying then gives the reason. Keeping the bet apart
    // from the lists means that later choices do not change what is copied.
    parts.answered = bet;
}

void ShowAnswer(const PageParts& parts, const engine::BetAnswer& answer) {
    if (answer.rejection) {
        // The rows stay empty; where the total would stand, the reason.
        PlaceTotal(parts.total, true);
        // SetWindowText needs a terminated string, which a string_view does not promise, hence the
        // temporary std::string.
        parts.total.SetWindowText(std::string(engine::ChineseRejection(*answer.rejection)).c_str());
        parts.total.ShowWindow(SW_SHOW);
        // Hiding is enough: the old texts may stay, because ShowResultRow writes new ones before
        // it shows a row again.
        for (ResultRow& row : parts.rows) {
            ShowLabel(row.count, false);
            ShowLabel(row.money, false);
            ShowLabel(row.perTicket, false);
        }
        return;
    }
    PlaceTotal(parts.total, false);
    parts.total.SetWindowText(FormatMoney(answer.payout.total).c_str());
    parts.total.ShowWindow(SW_SHOW);
    // The shorter of the two sequences ends the loop, so neither is read past its end.
    for (size_t i = 0; i < parts.rows.size() && i < answer.payout.levels.size(); ++i) {
        ShowResultRow(parts.rows[i], answer.payout.levels[i]);
    }
}

void ChooseAndCalculate(const PageParts& parts, const engine::AnyBet& bet) {
    const engine::BetForm& form = FormOf(parts.desc);
    // Forms are compared by address, so both lookups have to yield the same table entry. A bet of
    // another form leaves the page untouched.
    if (&engine::FormOf(bet) != &form) {
        return;
    }
    const engine::BetCounts counts = form.countsOf(bet);
    for (size_t i = 0; i < parts.desc.lists.size() && i < form.counts.size(); ++i) {
        // Turns a count into an item index: 9 in a list that starts at 6 is item 3. A count
        // outside the list's range has no item, and the list would end up with no choice.
        parts.lists[i].SetCurSel(counts.values[i] - form.counts[i].lo);
    }
    // Needed because choosing items from code does not notify the page. Calculate then reads the
    // bet back from the lists, so it has to follow the loop.
    ShowSummary(parts);
    Calculate(parts);
}

// Computes the answer again from the bet instead of reading the labels, so the text does not
// depend on what the page shows.
std::string AnswerText(const engine::AnyBet& bet) {
    const engine::BetAnswer answer = engine::AnswerBet(bet);
    std::string text;
    const std::string_view reason =
        answer.rejection ? engine::ChineseRejection(*answer.rejection) : std::string_view();
    engine::AppendAnswerText(text, answer, engine::TextShown{}, engine::TextLayout::Table, reason);
    return text;
}

BOOL CopyKey(const PageParts& parts, const MSG* msg) {
    // GetKeyState is negative while a key is down. Alt has to be up because AltGr reports itself
    // as Ctrl plus Alt, and AltGr+C may type a character.
    const bool copyKey = msg->message == WM_KEYDOWN && msg->wParam == 'C' &&
                         ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_MENU) >= 0;
    if (!copyKey) {
        return FALSE;
    }
    if (parts.answered) {
        CopyText(parts.page, AnswerText(*parts.answered));
    }
    // The key counts as handled even when there is nothing to copy, so PreTranslateMessage stops
    // it from going further.
    return TRUE;
}

void ResultsMenu(const PageParts& parts, CPoint screen) {
    if (MenuFromKeyboard(screen)) {
        CPoint corner(kResultsArea.left, kResultsArea.top);
        parts.page.ClientToScreen(&corner);
        screen = KeyboardMenuPlace(parts.page, corner);
    } else {
        // Only the hit test uses client coordinates; screen keeps its value, as TrackPopupMenu
        // expects screen coordinates.
        CPoint client = screen;
        parts.page.ScreenToClient(&client);
        if (!::PtInRect(&kResultsArea, client)) {
            return;
        }
    }
    CMenu menu;
    if (!menu.CreatePopupMenu()) {
        return;
    }
    menu.AppendMenu(MF_STRING | (parts.answered ? 0u : MF_GRAYED), kCopyResultsCommand,
                    "复制结果(&C)");
    // TPM_RETURNCMD makes the call return the chosen command, or 0 if the menu is dismissed, so
    // the message map needs no entry for it.
    const BOOL chosen = menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                            screen.x, screen.y, &parts.page);
    if (chosen == static_cast<BOOL>(kCopyResultsCommand) && parts.answered) {
        CopyText(parts.page, AnswerText(*parts.answered));
    }
}

void ShowResultRow(ResultRow& row, const engine::LevelPayout& level) {
    const bool won = level.tickets != 0;
    // Texts are set before the labels appear, so an earlier answer's figures do not flash up. The
    // prize per ticket is only shown or hidden, never written.
    if (won) {
        row.count.SetWindowText(FormatTickets(level.tickets).c_str());
        row.money.SetWindowText(FormatMoney(level.money).c_str());
    }
    ShowLabel(row.count, won);
    ShowLabel(row.money, won);
    ShowLabel(row.perTicket, won);
}

}  // namespace kv::pages
