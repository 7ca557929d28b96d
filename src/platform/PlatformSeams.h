#pragma once
// The seams the platform layer implements for the layers below it: the save
// service's analytics reports go to the native bridge, the scene's
// interstitial requests to the reward manager; and the clipboard the copy
// button writes, which here only keeps the text (a front end binds the system's).
namespace secondgear {
class Game;
}

void BindPlatformSeams(secondgear::Game& game);
