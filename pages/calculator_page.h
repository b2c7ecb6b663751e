// What the four calculator pages share: the description of a page as constant
// tables (its lists, labels and places), and the code that binds, fills, lays
// out, paints and fills in a page from such a description. Each page class is
// a plain CDialog with its own members and message map; its handlers hand
// their work to the functions here.
#pragma once

#include <optional>
#include <span>

#include "engine/prize_breakdown.h"
#include "platform/afx.h"
#include "skin/bitmap_button_ex.h"
#include "skin/db_combo_box.h"

namespace kv::pages {

using kv::engine::LevelResult;
using kv::engine::PrizeBreakdown;

// Texts of the summary line and the result rows, and the page itself, draw on
// white in this red; outside the background picture the page is grey-blue.
constexpr COLORREF kTextColour = RGB(198, 17, 0);
constexpr COLORREF kTextBackground = RGB(255, 255, 255);
constexpr COLORREF kPageGround = RGB(215, 222, 229);

// Fixed sizes and places shared by every page, in pixels of its client area.
constexpr SIZE kListSize = {45, 20};
constexpr SIZE kButtonSize = {146, 29};
constexpr int kButtonTop = 64;
constexpr int kSummaryTop = 72;
constexpr int kLabelHeight = 15;
constexpr int kResultWidth = 120;
constexpr int kCountLeft = 273;
constexpr int kPerTicketLeft = 407;
constexpr int kMoneyLeft = 600;
constexpr POINT kTotalAt = {565, 397};

// One drop-down list: its control id, its items (every number from first to
// last, in rising order; the first is chosen at start) and its top-left corner.
struct ListDescription {
    int id;
    int first;
    int last;
    POINT at;
};

// The three labels of one prize level's result row.
struct RowIds {
    int count;      // winning tickets
    int perTicket;  // prize per ticket: fixed text from the template
    int money;      // the level's money
};

struct PageDescription {
    UINT backgroundId;
    int buttonId;
    int buttonLeft;
    // The SSQ compound page fills its lists before it attaches the button.
    bool buttonAfterLists;
    std::span<const ListDescription> lists;
    int summaryId;
    POINT summaryAt;
    int summaryWidth;
    const char* initialSummary;
    std::span<const RowIds> rows;  // level 1 first
    std::span<const int> rowTops;  // one per row
    int totalId;
};

// The three label objects of one result row.
struct ResultRow {
    CStatic count;
    CStatic perTicket;
    CStatic money;
};

// A page's member objects, as the shared code sees them. The page makes one
// on demand from its members; it holds no state of its own.
struct PageParts {
    CDialog& page;
    const PageDescription& desc;
    CBitmapButtonEx& calculate;
    std::span<CDBComboBox> lists;  // in the order of desc.lists
    CBrush& white;
    CStatic& summary;
    std::span<ResultRow> rows;  // in the order of desc.rows
    CStatic& total;
};

// Data exchange: one binding per list and per label.
void BindControls(CDataExchange* pDX, const PageParts& parts);

// The page's own set-up after the base dialog's: the calculate button, the
// lists' items and first choice, the summary text and the white brush.
void InitPage(const PageParts& parts);

// WM_ERASEBKGND: the grey-blue ground, then the background picture unscaled
// at the top-left corner. The picture is loaded and freed on every erase.
BOOL PaintBackground(CWnd& page, CDC* pDC, UINT bitmapId);

// WM_CTLCOLOR: the page itself and its static controls draw red on white;
// lists and the button keep the default brush.
HBRUSH PageColours(const CWnd& page, CDC* pDC, CWnd* pWnd, UINT nCtlColor, HBRUSH defaultBrush,
                   CBrush& white);

// WM_SIZE: every control to its fixed place, group by group; a group whose
// controls are not attached yet (the size message during creation) is skipped.
void LayOutPage(const PageParts& parts);

// The number shown by a drop-down list; 0 when its text is not a number.
int ReadCount(CWnd& page, int listId);

void ShowSummary(CStatic& summary, int tickets);

// The total field, then each level's row, level 1 first.
void ShowBreakdown(const PageParts& parts, const PrizeBreakdown& breakdown);

// ShowBreakdown for a counted bet, ClearBreakdown for a rejected one.
void ShowCounted(const PageParts& parts, const std::optional<PrizeBreakdown>& breakdown);

// A rejected bet: every result row hidden and the total field empty and hidden, so no
// result stands next to choices it does not belong to.
void ClearBreakdown(const PageParts& parts);

// A level with winning tickets shows its three labels; one without hides them.
void ShowResultRow(ResultRow& row, const LevelResult& level);

}  // namespace kv::pages
