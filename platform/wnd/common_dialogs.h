// The common dialogs the program may ask for: choosing a file to open, shown by the
// desktop's own file chooser. The customary structure, flags and error codes.
#pragma once

#include "platform/win/types.h"

struct OPENFILENAME {
    DWORD lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner = nullptr;  // disabled while the chooser is open
    HINSTANCE hInstance = nullptr;
    // Pairs of a name and its patterns ("*.csv;*.json"), each ended by '\0', the last pair
    // followed by one more '\0'.
    LPCTSTR lpstrFilter = nullptr;
    DWORD nFilterIndex = 0;  // the pair chosen at the start, from 1; 0 takes the first
    // In: ignored; out: the chosen file's full path, ended by '\0'.
    LPTSTR lpstrFile = nullptr;
    DWORD nMaxFile = 0;               // characters in lpstrFile, the ending '\0' included
    LPTSTR lpstrFileTitle = nullptr;  // out: the file's name alone, when given
    DWORD nMaxFileTitle = 0;
    LPCTSTR lpstrInitialDir = nullptr;
    LPCTSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    WORD nFileOffset = 0;     // out: where the name starts in lpstrFile
    WORD nFileExtension = 0;  // out: where the extension starts, after the dot; 0 for none
    LPCTSTR lpstrDefExt = nullptr;
};
using LPOPENFILENAME = OPENFILENAME*;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

// CommDlgExtendedError's answers.
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

// Shows the chooser, modal to hwndOwner, and waits. TRUE with the file chosen; FALSE when
// the user cancels (CommDlgExtendedError then gives 0) or the call fails (it gives why; when
// lpstrFile is too small, its first two bytes hold the characters the path needs).
BOOL GetOpenFileName(LPOPENFILENAME ofn);
DWORD CommDlgExtendedError();
