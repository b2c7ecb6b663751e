// The QLC banker-drag calculator: bankers and drags bought and hit, and the
// special number. Hit counts no draw can give are rejected and change nothing.
#pragma once

#include "pages/calculator_page.h"

class CQlcDanTuo : public CDialog {
    KV_CALCULATOR_PAGE(CQlcDanTuo, IDD_QLC_DANTUO, 5, 7)
};
