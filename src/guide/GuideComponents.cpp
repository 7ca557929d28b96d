#include "guide/GuideComponents.h"

#include "guide/VoGuidManager.h"

void RegisterGuideComponents() {
    engine::RegisterComponent<VoGuidManager>();
    engine::RegisterComponent<VoGuidStageManager>();
}
