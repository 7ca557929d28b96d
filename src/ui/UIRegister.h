#pragma once
// Declares the framework's layers and views (the samples and the toasts) and
// makes its components known to template files; start-up and tests call it
// once (again does nothing more).
namespace secondgear {
class Game;
}

void RegisterUiFramework();

// Binds the Screens seam for this run: the text toast (DorvTool::ShowTipBar),
// and every view a lower layer opens or hides by its declared name.
void BindUiSeams(secondgear::Game& game);
