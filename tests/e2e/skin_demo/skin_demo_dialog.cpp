/*
 * Each handler prints a name and three numbers, flushed at once because output to a pipe would
 * otherwise sit in the buffer while the dialog runs.
 */
#include "tests/e2e/skin_demo/skin_demo_dialog.h"

#include <cstdio>

#include "tests/e2e/skin_demo/skin_demo_resources.h"

namespace {

void Report(const char* what, long a, long b = 0, long c = 0) {
    std::printf("%s %ld %ld %ld\n", what, a, b, c);
    std::fflush(stdout);
}

}  // namespace

BEGIN_MESSAGE_MAP(CSkinDemoDlg, CDBDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

CSkinDemoDlg::CSkinDemoDlg() : CDBDialog(kSkinDemoDialog, nullptr) {}

void CSkinDemoDlg::OnSize(UINT nType, int cx, int cy) {
    CDBDialog::OnSize(nType, cx, cy);
    Report("size", static_cast<long>(nType), cx, cy);
}

// Reported before the base class acts, so the line precedes any effects.
BOOL CSkinDemoDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    Report("command", static_cast<long>(LOWORD(wParam)));
    return CDBDialog::OnCommand(wParam, lParam);
}
