/*
 * Enters the component types of the effects, overlay widgets, signs and character props with the
 * engine, one call per type and nothing else. The engine's own render components go in first, then
 * the manager and lookup components, the world effects, the overlay widgets and signs, and last
 * the skin and prop types.
 */
#include "world/EffectComponents.h"

#include "engine/render/Render.h"
#include "world/ChestOpenEffect.h"
#include "world/EffectLookups.h"
#include "world/EffectsManager.h"
#include "world/EquipTrigger.h"
#include "world/SceneTouchableSigns.h"
#include "world/SkinManager.h"
#include "world/TouchableTroubleProgress.h"
#include "world/UIEffectCircleProgress.h"
#include "world/UIEffectDialog.h"
#include "world/UIEffectMoneyText.h"
#include "world/UIEffectPropertyBar.h"
#include "world/UIEffectTouchableSign.h"
#include "world/WorldEffect.h"

// A new component of this kind needs its own line here, together with the include of its header.
// No Game is needed, unlike for BindWorldSeams, which is declared in the same header but defined
// in EffectLookups.cpp.
void RegisterEffectComponents() {
    engine::RegisterRenderComponents();
    engine::RegisterComponent<EffectsManager>();
    engine::RegisterComponent<EmojiSpriteManager>();
    engine::RegisterComponent<SignDialogManager>();
    engine::RegisterComponent<SignSpriteManager>();
    engine::RegisterComponent<ChestOpenEffect>();
    engine::RegisterComponent<WorldEffectAngry>();
    engine::RegisterComponent<WorldEffectFace>();
    engine::RegisterComponent<WorldEffectInstanceProgress>();
    engine::RegisterComponent<WorldEffectMoneyBlast>();
    engine::RegisterComponent<UIEffectCircleProgress>();
    engine::RegisterComponent<UIEffectWorkerCircleProgress>();
    engine::RegisterComponent<UIEffectCircleProgressTouchable>();
    engine::RegisterComponent<UIEffectPropertyBar>();
    engine::RegisterComponent<UIEffectDialog>();
    engine::RegisterComponent<UIEffectMoneyText>();
    engine::RegisterComponent<UIEffectText>();
    engine::RegisterComponent<UIEffectCarFllowPrice>();
    engine::RegisterComponent<UIEffectTouchableSign>();
    engine::RegisterComponent<TouchableTroubleProgress>();
    engine::RegisterComponent<SceneItemTouchableSign>();
    engine::RegisterComponent<SceneNpcTouchableSign>();
    engine::RegisterComponent<SkinManager>();
    engine::RegisterComponent<EquipTrigger>();
    engine::RegisterComponent<StaffEvent>();
}
