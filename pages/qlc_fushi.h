// The QLC compound calculator: numbers bought, basic numbers hit and the special
// number, the bet's size at once, the seven-level breakdown on the button.
#pragma once

#include "pages/calculator_page.h"

class CQlcFuShi : public CDialog {
    KV_CALCULATOR_PAGE(CQlcFuShi, IDD_QLC_FUSHI, 3, 7)
};
