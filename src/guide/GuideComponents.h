#pragma once
// Registers the guide's component types for scenes and templates.
void RegisterGuideComponents();
