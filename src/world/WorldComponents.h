#pragma once
// Lets scene and template files make the scene and world components (and the
// engine's render, physics and gesture components they sit beside).
void RegisterWorldComponents();
