#pragma once
// Makes the UI components known to scene and template files (by their type
// names, "UI.Button", ...). Start-up and tests call it once; calling it again
// does nothing more.
namespace engine::ui {
void RegisterUiComponents();
}  // namespace engine::ui
