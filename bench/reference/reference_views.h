// The web views of the fair web reference: none in the plain references.
#pragma once

#include <gtk/gtk.h>

// Puts the reference's web views into fixed; arguments are what follows the
// reference's own options on its command line.
void AddReferenceViews(GtkFixed* fixed, int argc, char** argv);
