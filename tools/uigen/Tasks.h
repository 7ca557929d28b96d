#pragma once
// The task bar on the main screen: its component over the strip's looks.
#include "tools/uigen/Node.h"

namespace uigen {

// Puts the task bar's component on the main screen's strip "taskBar", bound to
// its looks, texts, buttons and slider.
void BindTaskBar(Node& root);

}  // namespace uigen
