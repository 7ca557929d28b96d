/*
 * Makes the guide's managers, its widgets and the test button known to the engine by type; a
 * component class added to the guide needs its own line here to be registered with them.
 */
#include "guide/GuideComponents.h"

#include "guide/GuideWidgets.h"
#include "guide/VoGuidManager.h"

void RegisterGuideComponents() {
    engine::RegisterComponent<VoGuidManager>();
    engine::RegisterComponent<VoGuidStageManager>();
    engine::RegisterComponent<VoEventPermeate>();
    engine::RegisterComponent<VoGuidButton>();
    engine::RegisterComponent<VoGuidHand>();
    engine::RegisterComponent<VoGuidSceneArrow>();
    engine::RegisterComponent<VoGuidDialog>();
    engine::RegisterComponent<Tools::VoGuid::Scripts::VoGuidAnimator>();
    engine::RegisterComponent<CircleGuidance>();
    engine::RegisterComponent<RectGuidance>();
    engine::RegisterComponent<TestGuidButton>();
}
