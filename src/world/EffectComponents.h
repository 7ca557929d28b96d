#pragma once
// Lets scene and template files make the effects, overlay widgets, signs and
// character props.
void RegisterEffectComponents();
