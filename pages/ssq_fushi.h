// The SSQ compound calculator: red and blue numbers bought and hit, the bet's
// size at once, the six-level breakdown on the calculate button.
#pragma once

#include "pages/calculator_page.h"

class CSsqFuShi : public CDialog {
    KV_CALCULATOR_PAGE(CSsqFuShi, IDD_SSQ_FUSHI, 4, 6)
};
