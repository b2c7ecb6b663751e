// The ATK object of one node of the layer's accessible tree. Every answer is
// asked afresh from the tree; the interfaces an object offers follow what
// its node is: component and action for all, text for static and edit
// controls, selection and value for a node that chooses one of its children.
#pragma once

#include <gtk/gtk.h>

#include "platform/host/accessible.h"

namespace kv::host::gtk {

class GtkAccessibility;

AtkObject* NewNodeObject(GtkAccessibility& owner, const AccessibleId& node,
                         const AccessibleInfo& info);
// The node has gone: the object answers as defunct from now on.
void DetachNodeObject(AtkObject* object);

// The children of a node, for any object that holds nodes (a drawing area's too).
gint NodeChildCount(GtkAccessibility& owner, const AccessibleId& node);
AtkObject* RefNodeChild(GtkAccessibility& owner, const AccessibleId& node, gint index);

}  // namespace kv::host::gtk
