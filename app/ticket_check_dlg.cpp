/*
 * Runs the ticket window, where text fields and ball grids show the same numbers. Typing sets the
 * grids through OnTicketChanged and OnDrawChanged; a pick in a grid rewrites the field through
 * SetFieldText, whose m_syncing flag stops that write from setting the grids again. m_formName
 * decides how the numbers are read, and ApplyForm refits the window when it changes. ReadQuestion
 * gathers the fields or marks the first bad one, and OnCheck keeps the answer in m_result for
 * copying and for the fill callback. OnCheckAll fills the results box but leaves m_result empty.
 */
#include "app/ticket_check_dlg.h"

#include <charconv>

#include "app/ticket_draws.h"

#include "engine/format_text.h"
#include "engine/number_list.h"
#include "pages/clipboard_text.h"
#include "pages/menu_place.h"

using kv::app::BallPicks;
using kv::app::CBallGrid;
using kv::app::Pick;
using kv::app::PickRefusal;
using kv::app::TicketGroups;

namespace {

// Indexed by the row of the game list, then by the row of the form list: [1][0] is qlc-fushi.
constexpr const char* kForms[2][2] = {{"ssq-fushi", "ssq-dantuo"}, {"qlc-fushi", "qlc-dantuo"}};
constexpr UINT kCopyResultsCommand = 0x0100;
constexpr std::int32_t kMostPrize = 10000000;  // as kelvora-calc's --prize takes it
constexpr COLORREF kMarkColour = RGB(255, 228, 228);
constexpr COLORREF kProblemColour = RGB(198, 17, 0);
// The main and the special numbers of a QLC draw share one grid, so each kind of pick needs its
// own colour.
constexpr kv::app::BallColours kQlcDrawBalls = {RGB(150, 0, 0), RGB(30, 100, 220)};

// Places of the controls in client pixels; the grids take their own size.
struct Place {
    int id;
    int x, y, width, height;
};
constexpr int kGridTop = 68;
constexpr int kDrawTop = 150;
constexpr int kDrawGridTop = 178;
// Everything from the multiple down to the results hangs on this value, and so does the window's
// height.
constexpr int kOptionsTop = 254;
constexpr Place kPlaces[] = {
    {IDC_TC_GAME_LABEL, 10, 14, 40, 16},
    {IDC_TC_GAME, 52, 10, 80, 22},
    {IDC_TC_FORM_LABEL, 150, 14, 40, 16},
    {IDC_TC_FORM, 192, 10, 80, 22},
    {IDC_TC_DRAWS_LABEL, 290, 14, 56, 16},
    {IDC_TC_DRAWS, 346, 10, 204, 22},
    {IDC_TC_TICKET_LABEL, 10, 43, 70, 16},
    {IDC_TC_TICKET, 80, 40, 470, 22},
    {IDC_TC_SIZE, 270, 122, 280, 16},
    {IDC_TC_DRAW_LABEL, 10, kDrawTop + 3, 70, 16},
    {IDC_TC_DRAW, 80, kDrawTop, 470, 22},
    {IDC_TC_MULTIPLE_LABEL, 10, kOptionsTop + 3, 40, 16},
    {IDC_TC_MULTIPLE, 50, kOptionsTop, 34, 22},
    {IDC_TC_PRIZE1_LABEL, 100, kOptionsTop + 3, 56, 16},
    {IDC_TC_PRIZE1, 156, kOptionsTop, 80, 22},
    {IDC_TC_PRIZE2_LABEL, 246, kOptionsTop + 3, 56, 16},
    {IDC_TC_PRIZE2, 302, kOptionsTop, 80, 22},
    {IDC_TC_PRIZE3_LABEL, 392, kOptionsTop + 3, 56, 16},
    {IDC_TC_PRIZE3, 448, kOptionsTop, 80, 22},
    {IDC_TC_PRIZE_NOTE, 10, kOptionsTop + 28, 540, 16},
    {IDC_TC_FUYUN, 10, kOptionsTop + 48, 70, 20},
    {IDC_TC_FUYUN_NOTE, 84, kOptionsTop + 50, 466, 32},
    {IDC_TC_AFTER_TAX, 10, kOptionsTop + 84, 540, 20},
    {IDC_TC_PROBLEM, 10, kOptionsTop + 110, 540, 16},
    {IDC_TC_CHECK, 10, kOptionsTop + 132, 80, 26},
    {IDC_TC_FILL_PAGE, 100, kOptionsTop + 132, 100, 26},
    {IDC_TC_OPEN_DRAWS, 210, kOptionsTop + 132, 120, 26},
    {IDC_TC_CHECK_ALL, 340, kOptionsTop + 132, 90, 26},
    {IDCANCEL, 470, kOptionsTop + 132, 80, 26},
    {IDC_TC_RESULTS, 10, kOptionsTop + 168, 540, 230},
};
// Leaves a margin of 10 pixels: the results box ends at 254 + 168 + 230 = 652 and the height is
// 662; across, 10 + 540 + 10 makes 560.
constexpr SIZE kClientSize = {560, kOptionsTop + 408};

const kv::engine::NumberGroup& Group(const kv::engine::BetForm& form, std::size_t i) {
    return form.groups[i];
}

// The grid's id is looked at before the reason, because a grid with a single kind of pick has only
// one thing to say. Where a grid has two kinds, FirstFull does not mean the number was turned
// away: the text says that it now counts as the second kind.
std::string RefusalText(const kv::engine::BetForm& form, UINT id, PickRefusal refusal) {
    const bool ssq = form.game == kv::engine::Game::Ssq;
    if (id == IDC_TC_DRAW_GRID || id == IDC_TC_DRAW_BLUE_GRID) {
        if (ssq) {
            return id == IDC_TC_DRAW_GRID ? "开奖红球只有 6 个" : "开奖蓝球只有 1 个";
        }
        switch (refusal) {
            case PickRefusal::FirstFull:
                return "基本号只有 7 个，这个号码算作特别号";
            case PickRefusal::SecondFull:
                return "特别号只有 1 个";
            default:
                return "基本号和特别号都已选满";
        }
    }
    // The blue group is the last one in both SSQ forms, behind one group or behind bankers and
    // drags, so it is taken from the end.
    if (id == IDC_TC_TICKET_BLUE_GRID) {
        return "蓝球最多 " + std::to_string(Group(form, form.groups.size() - 1).most) + " 个";
    }
    if (!form.bankersAndDrags) {
        return std::string(kv::app::GroupName(Group(form, 0))) + "最多 " +
               std::to_string(Group(form, 0).most) + " 个";
    }
    switch (refusal) {
        case PickRefusal::FirstFull:
            return "胆码最多 " + std::to_string(Group(form, 0).most) + " 个，这个号码算作拖码";
        case PickRefusal::SecondFull:
            return "拖码最多 " + std::to_string(Group(form, 1).most) + " 个";
        default:
            return "胆码和拖码都已选满";
    }
}

std::string TextOf(const CWnd& wnd) {
    CString text;
    wnd.GetWindowText(text);
    return std::string(static_cast<const char*>(text));
}

// A whole number from lo to hi, blanks around it allowed.
std::optional<std::int32_t> ReadInteger(std::string text, std::int32_t lo, std::int32_t hi) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    // Must come before substr, which would throw if it were given npos as its start.
    if (first == std::string::npos) {
        return std::nullopt;
    }
    text = text.substr(first, last - first + 1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12a" and "1 2" fail the test
    // on end. A number too large for 32 bits comes back as an error and is not wrapped round.
    if (error != std::errc() || end != text.data() + text.size() || value < lo || value > hi) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// The range entry for BGN_REFUSED takes in every id from IDC_TC_TICKET_GRID to
// IDC_TC_DRAW_BLUE_GRID, so no other control that sends this code may have an id between them.
// EN_CHANGE also arrives when the program itself sets an edit's text, which the handlers have to
// allow for.
BEGIN_MESSAGE_MAP(CTicketCheckDlg, CDialog)
ON_CBN_SELCHANGE(IDC_TC_GAME, &CTicketCheckDlg::OnGameOrFormChanged)
ON_CBN_SELCHANGE(IDC_TC_FORM, &CTicketCheckDlg::OnGameOrFormChanged)
ON_CONTROL(EN_CHANGE, IDC_TC_TICKET, &CTicketCheckDlg::OnTicketChanged)
ON_CONTROL(EN_CHANGE, IDC_TC_DRAW, &CTicketCheckDlg::OnDrawChanged)
ON_CONTROL(kv::app::BGN_CHANGED, IDC_TC_TICKET_GRID, &CTicketCheckDlg::OnTicketPicked)
ON_CONTROL(kv::app::BGN_CHANGED, IDC_TC_TICKET_BLUE_GRID, &CTicketCheckDlg::OnTicketPicked)
ON_CONTROL(kv::app::BGN_CHANGED, IDC_TC_DRAW_GRID, &CTicketCheckDlg::OnDrawPicked)
ON_CONTROL(kv::app::BGN_CHANGED, IDC_TC_DRAW_BLUE_GRID, &CTicketCheckDlg::OnDrawPicked)
ON_CONTROL_RANGE(kv::app::BGN_REFUSED, IDC_TC_TICKET_GRID, IDC_TC_DRAW_BLUE_GRID,
                 &CTicketCheckDlg::OnPickRefused)
ON_CONTROL(EN_CHANGE, IDC_TC_MULTIPLE, &CTicketCheckDlg::OnOptionChanged)
ON_CONTROL(EN_CHANGE, IDC_TC_PRIZE1, &CTicketCheckDlg::OnOptionChanged)
ON_CONTROL(EN_CHANGE, IDC_TC_PRIZE2, &CTicketCheckDlg::OnOptionChanged)
ON_CONTROL(EN_CHANGE, IDC_TC_PRIZE3, &CTicketCheckDlg::OnOptionChanged)
ON_BN_CLICKED(IDC_TC_CHECK, &CTicketCheckDlg::OnCheck)
ON_BN_CLICKED(IDC_TC_FILL_PAGE, &CTicketCheckDlg::OnFillPage)
ON_BN_CLICKED(IDC_TC_OPEN_DRAWS, &CTicketCheckDlg::OnOpenDraws)
ON_CBN_SELCHANGE(IDC_TC_DRAWS, &CTicketCheckDlg::OnDrawChosen)
ON_BN_CLICKED(IDC_TC_CHECK_ALL, &CTicketCheckDlg::OnCheckAll)
ON_MESSAGE(WM_DROPFILES, &CTicketCheckDlg::OnDropFiles)
ON_WM_CONTEXTMENU()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CTicketCheckDlg::CTicketCheckDlg() : CDialog(IDD, nullptr) {}

// The window has to go while the members are still there, because destroying it sends messages
// that this class's handlers may answer.
CTicketCheckDlg::~CTicketCheckDlg() {
    if (GetSafeHwnd() != nullptr) {
        DestroyWindow();
    }
}

// A window that is already open is only brought to the front: it keeps its form, numbers and
// answer, and formName is not used. The fill callback is replaced in both cases, so it is the one
// from the latest call.
void CTicketCheckDlg::Open(CWnd* owner, std::string_view formName, FillPage fill) {
    m_fill = std::move(fill);
    if (GetSafeHwnd() != nullptr) {
        ShowWindow(SW_SHOW);
        SetForegroundWindow();
        SetActiveWindow();
        return;
    }
    // Set before Create, since OnInitDialog runs inside that call and picks the form by this name.
    m_formName = std::string(formName);
    // The object outlives its window, so the answer and the mark of the last window are cleared
    // for the new one.
    m_result.reset();
    m_marked = 0;
    if (Create(IDD, owner)) {
        ShowWindow(SW_SHOW);
        SetActiveWindow();
    }
}

// A name that FindBetForm does not find falls back to the first form, so callers need no test; the
// engine's list must not be empty.
const kv::engine::BetForm& CTicketCheckDlg::Form() const {
    const kv::engine::BetForm* form = kv::engine::FindBetForm(m_formName);
    return form != nullptr ? *form : kv::engine::BetForms().front();
}

bool CTicketCheckDlg::Ssq() const {
    return Form().game == kv::engine::Game::Ssq;
}

BOOL CTicketCheckDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_game.SubclassDlgItem(IDC_TC_GAME, this);
    m_form.SubclassDlgItem(IDC_TC_FORM, this);
    m_ticket.SubclassDlgItem(IDC_TC_TICKET, this);
    m_draw.SubclassDlgItem(IDC_TC_DRAW, this);
    m_multiple.SubclassDlgItem(IDC_TC_MULTIPLE, this);
    const int prizeIds[] = {IDC_TC_PRIZE1, IDC_TC_PRIZE2, IDC_TC_PRIZE3};
    for (int i = 0; i < 3; ++i) {
        m_prizes[i].SubclassDlgItem(prizeIds[i], this);
        // Eight characters are just enough for the largest prize, 10000000.
        m_prizes[i].SetLimitText(8);
    }
    m_fuyun.SubclassDlgItem(IDC_TC_FUYUN, this);
    m_afterTax.SubclassDlgItem(IDC_TC_AFTER_TAX, this);
    m_size.SubclassDlgItem(IDC_TC_SIZE, this);
    m_problem.SubclassDlgItem(IDC_TC_PROBLEM, this);
    m_results.SubclassDlgItem(IDC_TC_RESULTS, this);
    m_draws.SubclassDlgItem(IDC_TC_DRAWS, this);
    m_draws.EnableWindow(FALSE);  // until a draw file is open
    // A draw file dragged from the desktop opens as 打开开奖数据… opens it.
    DragAcceptFiles(GetSafeHwnd(), TRUE);
    m_ticket.SetLimitText(200);
    m_draw.SetLimitText(100);
    m_multiple.SetLimitText(2);
    m_multiple.SetWindowText("1");
    m_markBrush.CreateSolidBrush(kMarkColour);

    // The order of these strings gives the rows that kForms and the SetCurSel calls count on: 双色球
    // and 复式 are 0, 七乐彩 and 胆拖 are 1.
    m_game.AddString("双色球");
    m_game.AddString("七乐彩");
    m_form.AddString("复式");
    m_form.AddString("胆拖");
    const kv::engine::BetForm& form = Form();
    // SetCurSel sends no CBN_SELCHANGE, so OnGameOrFormChanged does not run here; ApplyForm is
    // called directly below.
    m_game.SetCurSel(form.game == kv::engine::Game::Ssq ? 0 : 1);
    m_form.SetCurSel(form.bankersAndDrags ? 1 : 0);
    SetDlgItemText(IDC_TC_FUYUN_NOTE,
                   "福运奖：2026014 至 2026075 期派奖；2026076 期起暂停，奖池回到 15 亿元后再派");
    SetDlgItemText(IDC_TC_AFTER_TAX, "税后（奖金总额超过 1 万元时，全部奖金缴 20% 个人所得税）");
    SetDlgItemText(IDC_TC_PRIZE_NOTE,
                   "奖金（元）空着的奖级用参考奖金（近10期平均值），结果里标“参考”");

    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // SetWindowPos takes the outer size, so the frame's share, window less client, is added. With
    // a frame of 6 by 28 pixels, 560 by 662 becomes 566 by 690.
    SetWindowPos(nullptr, 0, 0, window.Width() - client.Width() + kClientSize.cx,
                 window.Height() - client.Height() + kClientSize.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyForm();
    // The ticket field takes the focus.
    GotoDlgCtrl(&m_ticket);
    // FALSE tells the system that the focus is already set; TRUE would let it move to the first
    // control.
    return FALSE;
}

// Fits the window to the current form. The order counts: the grids get their new ranges and limits
// first, then LayOut asks for their sizes, and last the typed texts are read again to set the
// picks.
void CTicketCheckDlg::ApplyForm() {
    const kv::engine::BetForm& form = Form();
    const bool ssq = Ssq();
    const auto& main = Group(form, 0);
    // The 33 red balls of SSQ make three rows of 11 and the 30 balls of QLC three rows of 10, so
    // both grids are equally high.
    const int columns = ssq ? 11 : 10;
    if (form.bankersAndDrags) {
        // Bankers and drags share one grid: the first kind of pick is a banker and the second a
        // drag, each with its own limit.
        m_ticketGrid.Reset(BallPicks(main.lo, main.hi, true, main.most, Group(form, 1).most),
                           columns, kv::app::kRedBalls);
    } else {
        m_ticketGrid.Reset(BallPicks(main.lo, main.hi, false, main.most, 0), columns,
                           kv::app::kRedBalls);
    }
    const kv::engine::DrawShape shape = kv::engine::DrawShapeOf(form.game);
    if (ssq) {
        const auto& blue = Group(form, form.groups.size() - 1);
        m_ticketBlueGrid.Reset(BallPicks(blue.lo, blue.hi, false, blue.most, 0), 8,
                               kv::app::kBlueBalls);
        m_drawGrid.Reset(BallPicks(1, shape.mainHi, false, static_cast<int>(shape.mainCount), 0),
                         columns, kv::app::kRedBalls);
        m_drawBlueGrid.Reset(BallPicks(1, shape.extraHi, false, 1, 0), 8, kv::app::kBlueBalls);
    } else {
        // The QLC special number comes from the same range as the main ones, so it is the second
        // kind of pick in this grid, at most one, and the blue grids are not needed.
        m_drawGrid.Reset(BallPicks(1, shape.mainHi, true, static_cast<int>(shape.mainCount), 1),
                         columns, kQlcDrawBalls);
    }
    // True only on the first run for a window; later the Reset calls above are enough. The blue
    // grids get their windows for QLC as well, so that they can be hidden here and shown when the
    // game changes to SSQ.
    if (m_ticketGrid.GetSafeHwnd() == nullptr) {
        m_ticketGrid.Attach(IDC_TC_TICKET_GRID, this, m_ticketGrid.Picks(), columns,
                            kv::app::kRedBalls);
        m_ticketBlueGrid.Attach(IDC_TC_TICKET_BLUE_GRID, this, m_ticketBlueGrid.Picks(), 8,
                                kv::app::kBlueBalls);
        m_drawGrid.Attach(IDC_TC_DRAW_GRID, this, m_drawGrid.Picks(), columns,
                          ssq ? kv::app::kRedBalls : kQlcDrawBalls);
        m_drawBlueGrid.Attach(IDC_TC_DRAW_BLUE_GRID, this, m_drawBlueGrid.Picks(), 8,
                              kv::app::kBlueBalls);
    }
    m_ticketBlueGrid.ShowWindow(ssq ? SW_SHOW : SW_HIDE);
    m_drawBlueGrid.ShowWindow(ssq ? SW_SHOW : SW_HIDE);
    m_fuyun.ShowWindow(ssq ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_TC_FUYUN_NOTE)->ShowWindow(ssq ? SW_SHOW : SW_HIDE);
    // The box is hidden for QLC, so its tick is taken away too; a change back to SSQ starts
    // without it.
    if (!ssq) {
        m_fuyun.SetCheck(BST_UNCHECKED);
    }
    GetDlgItem(IDC_TC_PRIZE3_LABEL)->ShowWindow(ssq ? SW_HIDE : SW_SHOW);
    m_prizes[2].ShowWindow(ssq ? SW_HIDE : SW_SHOW);
    LayOut();
    // The numbers typed stay; the grids show what of them the new form reads.
    OnTicketChanged();
    OnDrawChanged();
}

// Must run after the grids are reset, because their sizes are asked for here. The other controls
// have fixed places and are moved again each time.
void CTicketCheckDlg::LayOut() {
    for (const Place& p : kPlaces) {
        if (CWnd* control = GetDlgItem(p.id)) {
            control->MoveWindow(p.x, p.y, p.width, p.height, TRUE);
        }
    }
    const SIZE ticket = m_ticketGrid.GridSize();
    m_ticketGrid.MoveWindow(10, kGridTop, ticket.cx, ticket.cy, TRUE);
    m_ticketBlueGrid.MoveWindow(270, kGridTop, m_ticketBlueGrid.GridSize().cx,
                                m_ticketBlueGrid.GridSize().cy, TRUE);
    const SIZE draw = m_drawGrid.GridSize();
    m_drawGrid.MoveWindow(10, kDrawGridTop, draw.cx, draw.cy, TRUE);
    m_drawBlueGrid.MoveWindow(270, kDrawGridTop, m_drawBlueGrid.GridSize().cx,
                              m_drawBlueGrid.GridSize().cy, TRUE);
}

void CTicketCheckDlg::OnGameOrFormChanged() {
    // A list without a choice returns -1, which counts as row 0 here, so the indexes stay inside
    // kForms.
    const int game = m_game.GetCurSel() == 1 ? 1 : 0;
    const int form = m_form.GetCurSel() == 1 ? 1 : 0;
    m_formName = kForms[game][form];
    // The answer belongs to the form just left, so it goes from memory and from the results box.
    // The typed numbers stay.
    m_result.reset();
    m_results.SetWindowText("");
    SetProblem(0, "");
    ApplyForm();
}

// The groups must stand in the form's own order: main numbers or bankers, then drags, then blue.
// OnTicketChanged takes them apart again as g[0], g[1] and g.back().
TicketGroups CTicketCheckDlg::TicketFromGrids() const {
    const BallPicks& main = m_ticketGrid.Picks();
    TicketGroups groups;
    groups.push_back(main.Numbers(Pick::First));
    if (Form().bankersAndDrags) {
        groups.push_back(main.Numbers(Pick::Second));
    }
    if (Ssq()) {
        groups.push_back(m_ticketBlueGrid.Picks().Numbers(Pick::First));
    }
    return groups;
}

// An edit sends EN_CHANGE before SetWindowText returns, so the flag needs to be up only around
// that call. The change handler still runs and clears a mark on the field, but leaves the grids
// alone. The caret goes to the end, so that typing continues after the last number.
void CTicketCheckDlg::SetFieldText(CEdit& field, const std::string& text) {
    m_syncing = true;
    field.SetWindowText(text.c_str());
    m_syncing = false;
    const int length = field.GetWindowTextLength();
    field.SetSel(length, length);
}

// A ticket that cannot be read shows an empty size, not that of an earlier ticket. The count comes
// from a bet against an empty draw, so none has to be entered first.
void CTicketCheckDlg::UpdateSize(const kv::app::TicketReading& reading) {
    const std::string size = reading.Good() ? kv::engine::FormatSummary(kv::engine::TicketsOf(
                                                  kv::app::BoughtBet(Form(), reading.groups)))
                                            : std::string();
    m_size.SetWindowText(size.c_str());
}

void CTicketCheckDlg::OnTicketChanged() {
    // A change clears only a problem that was marked on this very field; one marked on another
    // field stays.
    if (m_marked == IDC_TC_TICKET) {
        SetProblem(0, "");
    }
    const kv::app::TicketReading reading = kv::app::ReadTicket(Form(), TextOf(m_ticket));
    // Stands before the m_syncing test, so that a pick in a grid brings the size up to date as
    // well.
    UpdateSize(reading);
    if (m_syncing) {
        return;
    }
    const TicketGroups& g = reading.groups;
    const bool drags = Form().bankersAndDrags;
    // The reading is used without asking Good(), so an unfinished ticket shows in the grids too.
    // This needs ReadTicket to return one entry, if only an empty one, for each group of the form.
    m_ticketGrid.SetPicks(g[0], drags ? g[1] : std::vector<std::int32_t>{});
    if (Ssq()) {
        m_ticketBlueGrid.SetPicks(g.back(), {});
    }
}

void CTicketCheckDlg::OnDrawChanged() {
    if (m_marked == IDC_TC_DRAW) {
        SetProblem(0, "");
    }
    if (m_syncing) {
        return;
    }
    // main and extra are used even when reading.draw is not set, so the grids follow a draw that
    // is still being typed.
    const kv::app::DrawReading reading = kv::app::ReadDrawText(Form().game, TextOf(m_draw));
    if (Ssq()) {
        m_drawGrid.SetPicks(reading.main, {});
        m_drawBlueGrid.SetPicks(reading.extra, {});
    } else {
        m_drawGrid.SetPicks(reading.main, reading.extra);
    }
}

// The field is rewritten as a whole from the picks, so whatever stood in it before is replaced.
void CTicketCheckDlg::OnTicketPicked() {
    SetFieldText(m_ticket, kv::app::TicketText(Form(), TicketFromGrids()));
}

void CTicketCheckDlg::OnDrawPicked() {
    const BallPicks& main = m_drawGrid.Picks();
    const std::vector<std::int32_t> extra =
        Ssq() ? m_drawBlueGrid.Picks().Numbers(Pick::First) : main.Numbers(Pick::Second);
    SetFieldText(m_draw, kv::app::DrawText(main.Numbers(Pick::First), extra));
}

// The message goes out with field id 0: no field is marked, since the trouble is the click and not
// the typed text. The last branch needs no test, as the message map lets only the grids' id range
// through.
void CTicketCheckDlg::OnPickRefused(UINT id) {
    const CBallGrid& grid = id == IDC_TC_TICKET_GRID        ? m_ticketGrid
                            : id == IDC_TC_TICKET_BLUE_GRID ? m_ticketBlueGrid
                            : id == IDC_TC_DRAW_GRID        ? m_drawGrid
                                                            : m_drawBlueGrid;
    SetProblem(0, RefusalText(Form(), id, grid.LastRefusal()));
}

// One handler serves the multiple and the three prizes, so a change in one of them also clears a
// mark on another.
void CTicketCheckDlg::OnOptionChanged() {
    if (m_marked == IDC_TC_MULTIPLE || m_marked == IDC_TC_PRIZE1 || m_marked == IDC_TC_PRIZE2 ||
        m_marked == IDC_TC_PRIZE3) {
        SetProblem(0, "");
    }
}

// An empty text takes the mark away whatever fieldId is; id 0 with a text shows a message without
// a mark. m_marked must be set before the repaint, because OnCtlColor compares with it. Both the
// old and the new field are redrawn, one to lose the colour and one to gain it.
void CTicketCheckDlg::SetProblem(int fieldId, const std::string& text) {
    const int before = m_marked;
    m_marked = text.empty() ? 0 : fieldId;
    m_problem.SetWindowText(text.c_str());
    for (int id : {before, m_marked}) {
        if (CWnd* field = id != 0 ? GetDlgItem(id) : nullptr) {
            field->Invalidate(TRUE);
        }
    }
}

// Stops at the first field that is wrong, says what is wrong, marks the field and moves the focus
// there. An empty return therefore means that the user has been told, and the caller adds no
// message.
std::optional<kv::app::TicketQuestion> CTicketCheckDlg::ReadQuestion() {
    const kv::engine::BetForm& form = Form();
    const kv::app::TicketReading ticket = kv::app::ReadTicket(form, TextOf(m_ticket));
    if (!ticket.Good()) {
        SetProblem(IDC_TC_TICKET, "彩票号码：" + ticket.problem);
        GotoDlgCtrl(&m_ticket);
        return std::nullopt;
    }
    const kv::app::DrawReading draw = kv::app::ReadDrawText(form.game, TextOf(m_draw));
    if (!draw.draw) {
        SetProblem(IDC_TC_DRAW, "开奖号码：" + draw.problem);
        GotoDlgCtrl(&m_draw);
        return std::nullopt;
    }
    kv::app::TicketQuestion question;
    question.form = &form;
    question.groups = ticket.groups;
    question.draw = *draw.draw;
    const std::optional<std::int32_t> multiple =
        ReadInteger(TextOf(m_multiple), kv::engine::kMinMultiple, kv::engine::kMaxMultiple);
    if (!multiple) {
        SetProblem(IDC_TC_MULTIPLE, "倍数要 1 到 99 之间的整数");
        GotoDlgCtrl(&m_multiple);
        return std::nullopt;
    }
    question.multiple = *multiple;
    const int prizeIds[] = {IDC_TC_PRIZE1, IDC_TC_PRIZE2, IDC_TC_PRIZE3};
    const char* const names[] = {"一等奖", "二等奖", "三等奖"};
    for (std::int32_t level : form.floatingLevels) {
        // Level 1 has index 0. A level below 1 turns into a huge unsigned number, so the single
        // test below keeps out both ends: level 0 and level 4 are passed over.
        const auto i = static_cast<std::size_t>(level - 1);
        if (i >= 3) {
            continue;
        }
        const std::string typed = TextOf(m_prizes[i]);
        // Blank has to be told apart first, because ReadInteger returns nothing for it just as it
        // does for a wrong number.
        if (typed.find_first_not_of(' ') == std::string::npos) {
            continue;  // the reference figure
        }
        const std::optional<std::int32_t> yuan = ReadInteger(typed, 1, kMostPrize);
        if (!yuan) {
            SetProblem(prizeIds[i], std::string(names[i]) +
                                        "奖金要 1 到 10000000 之间的整数（元），或空着用参考奖金");
            GotoDlgCtrl(&m_prizes[i]);
            return std::nullopt;
        }
        question.drawPrizes.emplace_back(level, *yuan);
    }
    question.fuyun = Ssq() && m_fuyun.GetCheck() == BST_CHECKED;
    question.afterTax = m_afterTax.GetCheck() == BST_CHECKED;
    return question;
}

void CTicketCheckDlg::OnCheck() {
    const std::optional<kv::app::TicketQuestion> question = ReadQuestion();
    if (!question) {
        // What is wrong is said and nothing typed is lost; no answer stands next to
        // numbers it does not belong to.
        m_result.reset();
        m_results.SetWindowText("");
        return;
    }
    SetProblem(0, "");
    // Kept whole: the fill callback needs its bet and CopyResult its copied text.
    m_result = kv::app::CheckTicket(*question);
    m_results.SetWindowText(m_result->shown.c_str());
}

void CTicketCheckDlg::OnFillPage() {
    // If the check fails, OnCheck has already shown the problem and m_result is still empty, so
    // nothing is filled below.
    if (!m_result) {
        OnCheck();
    }
    if (m_result && m_fill) {
        m_fill(m_result->answer.bet);
        // The QLC banker-drag page has no choice for a special number that is a banker.
        const kv::engine::AnyBet& bet = m_result->answer.bet;
        // Asked after the callback has run: the bet is handed over in any case, and the note only
        // tells how the page's result differs.
        if (kv::engine::FormOf(bet).countsOf(bet).specialInBanker) {
            SetProblem(0, "计算页不能选“特别号是胆码”，那里的结果把特别号算作拖码");
        }
    }
}

// The window is modeless, so it must be destroyed; the base class would call EndDialog, which is
// for modal ones. The object stays, and Open can create the window again.
void CTicketCheckDlg::OnCancel() {
    DestroyWindow();
}

// Copies the answer's own text and not the rows in the results box. Without an answer, as after
// OnCheckAll, it leaves the clipboard alone.
void CTicketCheckDlg::CopyResult() {
    if (m_result) {
        kv::pages::CopyText(*this, m_result->copied);
    }
}

BOOL CTicketCheckDlg::PreTranslateMessage(MSG* pMsg) {
    // A negative GetKeyState means that the key is down. Alt must be up, because AltGr arrives as
    // Ctrl and Alt together.
    const bool copyKey = pMsg->message == WM_KEYDOWN && pMsg->wParam == 'C' &&
                         ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_MENU) >= 0;
    if (copyKey && m_result) {
        // An edit's own selection is copied by the edit.
        HWND focus = ::GetFocus();
        DWORD start = 0;
        DWORD end = 0;
        char cls[16] = {};
        ::GetClassName(focus, cls, sizeof cls);
        if (std::string_view(cls) == "Edit") {
            ::SendMessage(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                          reinterpret_cast<LPARAM>(&end));
        }
        // Both stay 0 when the focus is not in an edit, which counts as no selection. With
        // characters 3 to 8 of an edit selected they differ, and the key goes on to the edit.
        if (start == end) {
            CopyResult();
            // Ends the message here, so the focused control does not handle the same key again.
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CTicketCheckDlg::OnContextMenu(CWnd*, CPoint point) {
    CRect results;
    m_results.GetWindowRect(&results);
    // A menu asked for with the keyboard has no mouse position, so it opens by the results box.
    // With the mouse, only a click inside that box brings it up.
    if (kv::pages::MenuFromKeyboard(point)) {
        point = kv::pages::KeyboardMenuPlace(*this, results.TopLeft());
    } else if (!results.PtInRect(point)) {
        return;
    }
    CMenu menu;
    if (!menu.CreatePopupMenu()) {
        return;
    }
    // Grey without an answer, also while the box shows the text of OnCheckAll, which is not kept
    // in m_result.
    menu.AppendMenu(MF_STRING | (m_result ? 0u : MF_GRAYED), kCopyResultsCommand, "复制结果(&C)");
    // TPM_RETURNCMD makes the call return the chosen id, or 0 for none, and sends no WM_COMMAND,
    // so the message map needs no entry for it.
    const BOOL chosen = menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                            point.x, point.y, this);
    if (chosen == static_cast<BOOL>(kCopyResultsCommand)) {
        CopyResult();
    }
}

HBRUSH CTicketCheckDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    const int id = pWnd != nullptr ? pWnd->GetDlgCtrlID() : 0;
    // The colour set on the device context lies behind the characters and the brush fills the rest
    // of the edit, so both must be the mark colour. The brush is a member because the system still
    // paints with it after this handler has returned.
    if (m_marked != 0 && id == m_marked && nCtlColor == CTLCOLOR_EDIT) {
        pDC->SetBkColor(kMarkColour);
        return static_cast<HBRUSH>(m_markBrush.GetSafeHandle());
    }
    if (id == IDC_TC_PROBLEM) {
        pDC->SetTextColor(kProblemColour);
    }
    return brush;
}

void CTicketCheckDlg::OnOpenDraws() {
    // Starts empty, because the dialog offers whatever the buffer holds as the first file name.
    char path[4096] = "";
    OPENFILENAME ofn;
    ofn.hwndOwner = GetSafeHwnd();
    // Names and patterns alternate, each ended by a zero. The literal's own closing zero adds the
    // second one that ends the list.
    ofn.lpstrFilter = "开奖数据 (*.csv;*.json)\0*.csv;*.json\0所有文件\0*\0";
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path;
    ofn.lpstrTitle = "打开开奖数据";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (GetOpenFileName(&ofn)) {
        OpenDrawFile(path);
    }
}

void CTicketCheckDlg::OpenDrawFile(const std::string& path) {
    kv::draws::DrawFile file = kv::draws::ReadDrawFile(path);
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is the name;
    // "/tmp/a.csv" gives "a.csv".
    const std::string name = path.substr(path.rfind('/') + 1);
    if (file.fault) {
        // The file opened before, and everything typed, stay as they were.
        SetProblem(0, "无法使用开奖数据：" + kv::app::DrawProblemText(name, *file.fault));
        return;
    }
    m_drawFile = std::move(file);
    // The file's game wins over the chosen one, while the choice of 复式 or 胆拖 stays. The handler is
    // called by hand because SetCurSel sends no message.
    if (m_drawFile->game != Form().game) {
        m_game.SetCurSel(m_drawFile->game == kv::engine::Game::Ssq ? 0 : 1);
        OnGameOrFormChanged();
    }
    m_draws.ResetContent();
    // The newest draw first, as draw histories list them.
    for (auto draw = m_drawFile->draws.rbegin(); draw != m_drawFile->draws.rend(); ++draw) {
        m_draws.AddString(kv::app::DrawChoiceText(*draw).c_str());
    }
    m_draws.EnableWindow(TRUE);
    const std::size_t bad = m_drawFile->badRows.size();
    // Rows that could not be read do not stop the others from being used; their number and the
    // first of them are shown. front() is reached only when there is one.
    SetProblem(0, bad == 0 ? std::string()
                           : std::to_string(bad) + " 行读不出，已略过，第一行是" +
                                 kv::app::DrawProblemText(name, m_drawFile->badRows.front()));
}

LRESULT CTicketCheckDlg::OnDropFiles(WPARAM wParam, LPARAM) {
    const auto drop = reinterpret_cast<HDROP>(wParam);
    // With no buffer the call returns the length without the closing zero. The later call passes
    // one more, for which the string has room behind its last character.
    std::string path(DragQueryFile(drop, 0, nullptr, 0), '\0');
    // The index 0xFFFFFFFF asks for the number of files; of several dropped together only the
    // first is opened.
    const bool one = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0) >= 1;
    if (one) {
        DragQueryFile(drop, 0, path.data(), static_cast<UINT>(path.size() + 1));
    }
    // Frees the drop's memory, so it has to follow the last DragQueryFile.
    DragFinish(drop);
    if (one) {
        OpenDrawFile(path);
    }
    return 0;
}

void CTicketCheckDlg::OnDrawChosen() {
    const int chosen = m_draws.GetCurSel();
    // A list without a choice gives -1, which must be caught before the cast to an unsigned type.
    if (!m_drawFile || chosen < 0 || static_cast<std::size_t>(chosen) >= m_drawFile->draws.size()) {
        return;
    }
    // The list shows the draws in reverse, so the row is counted from the back: of five draws, row
    // 0 is draws[4] and row 4 is draws[0].
    const kv::draws::Draw& draw = m_drawFile->draws[m_drawFile->draws.size() - 1 - chosen];
    // The draw's numbers, its own prizes and whether it paid 福运奖, as if typed.
    m_draw.SetWindowText(kv::app::DrawNumbersText(draw).c_str());
    for (std::int32_t level = 1; level <= 3; ++level) {
        std::string prize;
        for (const auto& [own, yuan] : draw.prizes) {
            // A level the draw does not list leaves the text empty, which clears the field and so
            // brings back the reference prize. If a level were listed twice, the later entry would
            // count.
            prize = own == level ? std::to_string(yuan) : prize;
        }
        m_prizes[level - 1].SetWindowText(prize.c_str());
    }
    if (Ssq()) {
        m_fuyun.SetCheck(kv::draws::PaidFuyun(draw) ? BST_CHECKED : BST_UNCHECKED);
    }
    m_result.reset();
    m_results.SetWindowText("");
}

void CTicketCheckDlg::OnCheckAll() {
    if (!m_drawFile) {
        // Naming the button as the field gives it no colour, since OnCtlColor marks only edits.
        SetProblem(IDC_TC_OPEN_DRAWS, "先打开开奖数据，再全部对奖");
        return;
    }
    const kv::engine::BetForm& form = Form();
    const kv::app::TicketReading ticket = kv::app::ReadTicket(form, TextOf(m_ticket));
    // The draw and prize fields are not read here, so a mistake in them does not stop this check.
    const std::optional<std::int32_t> multiple =
        ReadInteger(TextOf(m_multiple), kv::engine::kMinMultiple, kv::engine::kMaxMultiple);
    // Cleared before the tests, so that no earlier answer stays beside a ticket or multiple that
    // is refused.
    m_result.reset();
    m_results.SetWindowText("");
    if (!ticket.Good()) {
        SetProblem(IDC_TC_TICKET, "彩票号码：" + ticket.problem);
        GotoDlgCtrl(&m_ticket);
        return;
    }
    if (!multiple) {
        SetProblem(IDC_TC_MULTIPLE, "倍数要 1 到 99 之间的整数");
        GotoDlgCtrl(&m_multiple);
        return;
    }
    SetProblem(0, "");
    // Each draw is paid with its own prizes and its own 福运奖.
    kv::draws::CheckRules rules;
    // Of the window's options only the multiple goes into the rules; the tax choice is handed to
    // AllDrawsText below.
    rules.multiple = *multiple;
    const auto checks = kv::draws::CheckTicket(form, kv::engine::TicketNumbersOf(ticket.groups),
                                               m_drawFile->draws, rules);
    const std::string text = kv::app::AllDrawsText(checks, kv::draws::Summarise(checks),
                                                   m_afterTax.GetCheck() == BST_CHECKED);
    // m_result stays empty, so a later OnFillPage first runs a check against the single draw in
    // the draw field.
    m_results.SetWindowText(text.c_str());
}
