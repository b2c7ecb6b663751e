// 号码对奖: a player's real ticket against a real draw. The ticket and the
// draw are typed in their fields or picked on ball grids, which always show
// the same numbers; 对奖 shows the engine's answer with the options asked for,
// and Copy gives exactly what kelvora-calc prints for them. A plain dialog in
// the desktop's frame, as the About box, and modeless: the main window stays
// in use, and opening it again brings it to the front. 打开开奖数据… reads a
// draw file (or takes one dropped on the window) and lists its draws to pick
// the draw from; 全部对奖 checks the ticket against every one of them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/ball_grid.h"
#include "app/ticket_answer.h"
#include "draws/draw_file.h"
#include "platform/afx.h"
#include "res/resource.h"

class CTicketCheckDlg : public CDialog {
public:
    enum { IDD = IDD_TICKET_CHECK };
    // Shows the main window's page of the bet's form with the bet's counts, computed.
    using FillPage = std::function<void(const kv::engine::AnyBet&)>;

    CTicketCheckDlg();
    ~CTicketCheckDlg() override;

    // Opens the window on the form (its name in the engine's table of forms), owned
    // by owner; when it is open already, brings it to the front as it is.
    void Open(CWnd* owner, std::string_view formName, FillPage fill);

    // The answer shown, after 对奖.
    const std::optional<kv::app::TicketResult>& Result() const { return m_result; }

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnGameOrFormChanged();
    afx_msg void OnTicketChanged();
    afx_msg void OnDrawChanged();
    afx_msg void OnTicketPicked();
    afx_msg void OnDrawPicked();
    afx_msg void OnPickRefused(UINT id);
    afx_msg void OnOptionChanged();
    afx_msg void OnCheck();
    afx_msg void OnFillPage();
    afx_msg void OnOpenDraws();
    afx_msg void OnDrawChosen();
    afx_msg void OnCheckAll();
    afx_msg LRESULT OnDropFiles(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    const kv::engine::BetForm& Form() const;
    bool Ssq() const;
    void ApplyForm();
    void LayOut();
    kv::app::TicketGroups TicketFromGrids() const;
    void SetFieldText(CEdit& field, const std::string& text);
    void UpdateSize(const kv::app::TicketReading& reading);
    // Marks the field (0 for none) and says what is wrong; an empty text clears both.
    void SetProblem(int fieldId, const std::string& text);
    std::optional<kv::app::TicketQuestion> ReadQuestion();
    void CopyResult();

public:
    // Reads a draw file as 打开开奖数据… does with the file chosen, and lists its draws.
    void OpenDrawFile(const std::string& path);

private:
    std::string m_formName = "ssq-fushi";
    FillPage m_fill;
    CComboBox m_game;
    CComboBox m_form;
    CEdit m_ticket;
    CEdit m_draw;
    CEdit m_multiple;
    CEdit m_prizes[3];
    kv::app::CBallGrid m_ticketGrid;
    kv::app::CBallGrid m_ticketBlueGrid;
    kv::app::CBallGrid m_drawGrid;
    kv::app::CBallGrid m_drawBlueGrid;
    CButton m_fuyun;
    CButton m_afterTax;
    CStatic m_size;
    CStatic m_problem;
    CStatic m_results;
    CBrush m_markBrush;
    int m_marked = 0;
    bool m_syncing = false;
    std::optional<kv::app::TicketResult> m_result;
    CComboBox m_draws;
    std::optional<kv::draws::DrawFile> m_drawFile;
};
