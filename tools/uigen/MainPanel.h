#pragma once
// What the main screen's code is given in its template: the panel's fields, the
// guide's hold on its buttons, the ticker's press area and its line.
#include "tools/uigen/Node.h"

namespace uigen {

// Wires the laid-out main screen (MainScreen) to its components.
void BindMainPanel(Node& root);

}  // namespace uigen
