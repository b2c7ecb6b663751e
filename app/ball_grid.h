// A grid of numbered balls to pick a ticket's or a draw's numbers by mouse
// and keyboard: a click, or Space on the ball with the focus, takes a number
// through its roles (BallPicks); the arrows move the focus. It takes the
// place of a static control of the dialog template and tells its parent of
// every change, and of every click that a limit stopped, by WM_COMMAND.
#pragma once

#include <optional>

#include "app/ball_picks.h"
#include "platform/afx.h"

namespace kv::app {

// Notification codes of WM_COMMAND from a grid.
constexpr WORD BGN_CHANGED = 0x0101;
constexpr WORD BGN_REFUSED = 0x0102;

// Colours of a grid's balls when taken in the first and the second role.
struct BallColours {
    COLORREF first;
    COLORREF second;
};

constexpr BallColours kRedBalls = {RGB(150, 0, 0), RGB(214, 32, 32)};
constexpr BallColours kBlueBalls = {RGB(0, 40, 140), RGB(30, 100, 220)};

class CBallGrid : public CWnd {
public:
    static constexpr int kCell = 22;  // pixels of one ball's square

    CBallGrid();
    ~CBallGrid() override;

    // Binds the grid to the template's control and sets its numbers; the
    // control is sized to hold them in rows of `columns`.
    BOOL Attach(UINT id, CWnd* parent, const BallPicks& picks, int columns, BallColours colours);
    // New numbers or roles: the picks go, the focus goes to the first ball.
    void Reset(const BallPicks& picks, int columns, BallColours colours);

    const BallPicks& Picks() const { return picks_; }
    void SetPicks(const std::vector<std::int32_t>& first, const std::vector<std::int32_t>& second);
    void SetLimits(int firstMost, int secondMost);
    PickRefusal LastRefusal() const { return refusal_; }
    int FocusNumber() const { return focusNumber_; }
    SIZE GridSize() const;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnKillFocus(CWnd* newWnd);
    // Its balls, for assistive technology.
    afx_msg LRESULT OnGetObject(WPARAM parts, LPARAM which);
    DECLARE_MESSAGE_MAP()

private:
    std::optional<int> NumberAt(CPoint point) const;
    RECT CellOf(int number) const;
    void InvalidateCell(int number);
    void Take(int number);
    void MoveFocus(int number);
    void Notify(WORD code);

    BallPicks picks_{1, 1, false, 0, 0};
    int columns_ = 1;
    BallColours colours_ = kRedBalls;
    int focusNumber_ = 1;
    bool focused_ = false;
    PickRefusal refusal_ = PickRefusal::None;
};

}  // namespace kv::app
