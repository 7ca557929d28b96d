#pragma once
// Lets scene and template files make the effects, overlay widgets, signs and
// character props.
void RegisterEffectComponents();

namespace secondgear {
class Game;
}

// Binds what the scene implements for the layers below: the sign colours and
// the scene audio.
void BindWorldSeams(secondgear::Game& game);
