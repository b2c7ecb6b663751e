// The SSQ banker-drag calculator: red bankers, red drags and blue numbers bought
// and hit. Impossible hit counts are rejected and leave the page as it was.
#pragma once

#include "pages/calculator_page.h"

class CSsqDanTuo : public CDialog {
    KV_CALCULATOR_PAGE(CSsqDanTuo, IDD_SSQ_DANTUO, 6, 6)
};
