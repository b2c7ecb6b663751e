/*
 * Defines the font object shared by the dialog and combo box.
 */
#include "skin/skin_font.h"

CFont g_skinFont;
