#pragma once
// Declares the framework's layers and views (the samples and the toasts) and
// makes its components known to template files; start-up and tests call it
// once (again does nothing more).
namespace secondgear {
class Game;
}

void RegisterUiFramework();

// Binds what the screens implement of the Screens seam for this run: the text
// toast (DorvTool::ShowTipBar). The panels the lower layers open (repair,
// room, building, offline revenue) still log and open nothing until they are
// opened through it.
void BindUiSeams(secondgear::Game& game);
