#pragma once
// The new-player guide's pieces on map 1: the guide object with its manager and
// stage scheduler, and its canvas over every screen (click blocker, dialogue box
// with its finished marker, mascot, hand, scene arrow); and their pictures.
#include <string>

#include "tools/scenegen/Content.h"
#include "tools/scenegen/SceneText.h"

namespace scenegen {

// Under the guide root; `cameraId` is the scene's main camera component.
void GuideObject(Node& guideRoot, const std::string& cameraId);
// The hand, the dialogue box, the marker and the mascot with its poses.
void GuideContent(Files& out);

}  // namespace scenegen
