#pragma once
// Declares the framework's layers and views (the samples and the toasts) and
// makes its components known to template files; start-up and tests call it
// once (again does nothing more). It also routes DorvTool::ShowTipBar to the
// text toast.
void RegisterUiFramework();
