// The plain references show no web views and link no WebKit.
#include "bench/reference/reference_views.h"

void AddReferenceViews(GtkFixed*, int, char**) {}
