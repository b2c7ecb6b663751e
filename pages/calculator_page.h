// What the four calculator pages share: the description of a page as constant
// tables (its bet form, the places of its lists and labels), the code that binds,
// fills, lays out, paints and fills in a page from such a description, and the
// members every page class declares. Each page class is a plain CDialog with its
// own message map; its handlers hand their work to the functions here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/bet_answer.h"
#include "engine/bet_forms.h"
#include "platform/afx.h"
#include "res/resource.h"
#include "skin/bitmap_button_ex.h"
#include "skin/db_combo_box.h"

namespace kv::pages {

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
// Where the total field says why a bet is rejected: the whole orange-bordered box,
// room for two lines.
constexpr RECT kReasonRect = {557, 390, 775, 418};
// The results table of the background picture: a right click there offers 复制结果.
constexpr RECT kResultsArea = {24, 118, 779, 420};
// The command of 复制结果 in the results' menu.
constexpr UINT kCopyResultsCommand = 0x0100;

// One drop-down list: its control id and its top-left corner. Its items are the
// range of its count field in the page's bet form, in rising order; the first is
// chosen at start.
struct ListPlace {
    int id;
    POINT at;
};

// The three labels of one prize level's result row.
struct RowIds {
    int count;      // winning tickets
    int perTicket;  // prize per ticket: fixed text from the template
    int money;      // the level's money
};

// The ids of a page's result row for one level, from the names of res/resource.h:
// KV_RESULT_ROW(SSQFS, 1) is the row of IDC_SSQFS_L1_COUNT, _PRIZE and _MONEY.
#define KV_RESULT_ROW(page, level) \
    { IDC_##page##_L##level##_COUNT, IDC_##page##_L##level##_PRIZE, IDC_##page##_L##level##_MONEY }

struct PageDescription {
    std::string_view form;  // the bet form's name in the engine's table
    UINT backgroundId;
    int buttonId;
    int buttonLeft;
    // The SSQ compound page fills its lists before it attaches the button.
    bool buttonAfterLists;
    std::span<const ListPlace> lists;  // one per count field of the form, in its order
    int summaryId;
    POINT summaryAt;
    int summaryWidth;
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
    // The bet of the answer shown, once 奖金计算 was pressed: what Copy copies.
    std::optional<engine::AnyBet>& answered;
};

// Data exchange: one binding per list and per label.
void BindControls(CDataExchange* pDX, const PageParts& parts);

// The page's own set-up after the base dialog's: the calculate button, the
// lists' items and first choice, the summary text of that choice and the white brush.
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

// The bet the lists show now.
engine::AnyBet ReadBet(const PageParts& parts);

// The summary line of the bet the lists show now.
void ShowSummary(const PageParts& parts);

// The engine's answer for the bet the lists show now: the total field, then each
// level's row, level 1 first; for a rejected bet every result row hidden and the
// total field empty and hidden, so no result stands next to choices it does not
// belong to.
void Calculate(const PageParts& parts);
void ShowAnswer(const PageParts& parts, const engine::BetAnswer& answer);

// The lists choose the bet's counts (a bet of the page's form), the summary line follows
// and the page shows the engine's answer, as if the user had chosen them and pressed
// 奖金计算.
void ChooseAndCalculate(const PageParts& parts, const engine::AnyBet& bet);

// The answer for a bet as kelvora-calc prints it for the same counts, a rejection worded
// as in its Chinese catalogue.
std::string AnswerText(const engine::AnyBet& bet);

// Ctrl+C: the answer shown to the clipboard. Answers whether the message was that key.
BOOL CopyKey(const PageParts& parts, const MSG* msg);
// WM_CONTEXTMENU at a screen point: over the results, a menu with 复制结果 (greyed until
// there is an answer), which copies the answer. From the keyboard the menu opens below the
// control with the focus.
void ResultsMenu(const PageParts& parts, CPoint screen);

// A level with winning tickets shows its three labels; one without hides them.
void ShowResultRow(ResultRow& row, const engine::LevelPayout& level);

}  // namespace kv::pages

// The members of a calculator page class: the overrides and handlers of its message map,
// and its controls, `lists` drop-down lists (one per count of its bet form) and `levels`
// result rows. The page's source file writes its message map and then
// KV_CALCULATOR_PAGE_MEMBERS with its description.
#define KV_CALCULATOR_PAGE(theClass, templateId, lists, levels)        \
public:                                                                \
    enum { IDD = templateId };                                         \
    explicit theClass(CWnd* pParent = nullptr);                        \
    ~theClass() override;                                              \
    /* The lists choose the bet's counts, and the page computes it. */ \
    void ShowBet(const kv::engine::AnyBet& bet);                       \
    DECLARE_MESSAGE_MAP()                                              \
    void DoDataExchange(CDataExchange* pDX) override;                  \
    BOOL OnInitDialog() override;                                      \
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);                               \
    afx_msg void OnSize(UINT nType, int cx, int cy);                   \
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);   \
    afx_msg void OnBoughtChanged();                                    \
    afx_msg void OnCalculate();                                        \
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);              \
    BOOL PreTranslateMessage(MSG* pMsg) override;                      \
                                                                       \
private:                                                               \
    kv::pages::PageParts Parts();                                      \
    /* The summary line from the bought counts the lists show now. */  \
    void UpdateSummary();                                              \
    CDBComboBox m_lists[lists];                                        \
    CBitmapButtonEx m_calculate;                                       \
    CBrush m_white;                                                    \
    CStatic m_summary;                                                 \
    kv::pages::ResultRow m_rows[levels];                               \
    CStatic m_total;                                                   \
    std::optional<kv::engine::AnyBet> m_answered;

// The entries every page's message map holds: painting, layout, colours, the context menu
// and the calculate button. Each page adds the lists whose change updates the summary line.
#define KV_CALCULATOR_PAGE_MESSAGES(theClass, calculateId) \
    ON_WM_ERASEBKGND()                                     \
    ON_WM_SIZE()                                           \
    ON_WM_CTLCOLOR()                                       \
    ON_WM_CONTEXTMENU()                                    \
    ON_BN_CLICKED(calculateId, &theClass::OnCalculate)

// The definitions of those members: each hands its work to the shared code.
#define KV_CALCULATOR_PAGE_MEMBERS(theClass, description)                                  \
    theClass::theClass(CWnd* pParent) : CDialog(IDD, pParent) {}                           \
    theClass::~theClass() = default;                                                       \
    kv::pages::PageParts theClass::Parts() {                                               \
        return {*this,     description, m_calculate, m_lists,   m_white,                   \
                m_summary, m_rows,      m_total,     m_answered};                          \
    }                                                                                      \
    void theClass::DoDataExchange(CDataExchange* pDX) {                                    \
        CDialog::DoDataExchange(pDX);                                                      \
        kv::pages::BindControls(pDX, Parts());                                             \
    }                                                                                      \
    BOOL theClass::OnInitDialog() {                                                        \
        CDialog::OnInitDialog();                                                           \
        kv::pages::InitPage(Parts());                                                      \
        return TRUE;                                                                       \
    }                                                                                      \
    BOOL theClass::OnEraseBkgnd(CDC* pDC) {                                                \
        return kv::pages::PaintBackground(*this, pDC, (description).backgroundId);         \
    }                                                                                      \
    void theClass::OnSize(UINT nType, int cx, int cy) {                                    \
        CDialog::OnSize(nType, cx, cy);                                                    \
        kv::pages::LayOutPage(Parts());                                                    \
    }                                                                                      \
    HBRUSH theClass::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {                    \
        const HBRUSH defaultBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);             \
        return kv::pages::PageColours(*this, pDC, pWnd, nCtlColor, defaultBrush, m_white); \
    }                                                                                      \
    void theClass::OnBoughtChanged() {                                                     \
        UpdateSummary();                                                                   \
    }                                                                                      \
    void theClass::UpdateSummary() {                                                       \
        kv::pages::ShowSummary(Parts());                                                   \
    }                                                                                      \
    void theClass::OnCalculate() {                                                         \
        kv::pages::Calculate(Parts());                                                     \
    }                                                                                      \
    void theClass::ShowBet(const kv::engine::AnyBet& bet) {                                \
        kv::pages::ChooseAndCalculate(Parts(), bet);                                       \
    }                                                                                      \
    void theClass::OnContextMenu(CWnd*, CPoint point) {                                    \
        kv::pages::ResultsMenu(Parts(), point);                                            \
    }                                                                                      \
    BOOL theClass::PreTranslateMessage(MSG* pMsg) {                                        \
        return kv::pages::CopyKey(Parts(), pMsg) || CDialog::PreTranslateMessage(pMsg);    \
    }
