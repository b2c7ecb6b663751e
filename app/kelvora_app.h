// The application: prepares the skin font, runs the main window as a modal
// dialog and ends the program when it closes.
#pragma once

#include "platform/afx.h"

class CKelvoraApp : public CWinApp {
public:
    CKelvoraApp();

    // Always FALSE: the program ends when the main window closes.
    BOOL InitInstance() override;
};
