/*
 * Turns game events and scene taps into camera moves, item highlights, pooled effects and model
 * changes. GameRegisterListener holds its event subscriptions between OnEnable and OnDisable; its
 * handlers read the saved level from DataManager, then drive SceneItemManager, PrefabManager and
 * VoCamera. Selecting an item records it in the manager's curSelectItem, and cancelling clears it.
 * An item upgrade finishes in a PrefabManager callback, because the highlight and smoke belong to
 * the model of the new level. GameScene handles the way back to the full view, sharing
 * curSelectBuilding and sceneBoxCanClick with the manager.
 */
#include "world/SceneListener.h"

#include "core/DorvTool.h"
#include "core/EnumCache.h"
#include "data/config/ConfigManager.h"
#include "data/save/SaveSeams.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "world/PrefabManager.h"
#include "world/SceneItemManager.h"
#include "world/VoCamera.h"

using engine::Vector3;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;

namespace {
void Run(const Veltrix::Action& a) {
    // An empty action is a normal argument: OnTap passes one through Return.
    if (a) a();
}
}  // namespace

// ---- GameRegisterListener ----

void GameRegisterListener::Update() {
    // Polls each frame until the free card box guide can start: the red dot and the market button
    // must both be allowed and no other guide may be running. Missing data or an unbound guide
    // service just means trying again next frame.
    DataManager* dm = DataManager::Existing();
    if (!dm || !dm->systemData || dm->systemData->cardFreeBoxGuideDone || !dm->canShowMarketRedDot) return;
    const Veltrix::MapData* map = dm->GetMapData();
    Veltrix::GuideQueries* guide = engine::TryBound<Veltrix::GuideQueries>();
    if (!map || !map->canShowMarketBtn || !guide || guide->IsGuiding()) return;
    // Set before the broadcast, so the first test above ends every later poll while the flag stays
    // set, and the guide is announced once.
    dm->systemData->cardFreeBoxGuideDone = true;
    EventManager::Instance().Broadcast<EventType::VoGuide_FreeCardBox>();
}

// Each subscription here has a twin in OnDisable with the same event and method. Add or remove
// them in pairs, or a disabled listener would stay subscribed.
void GameRegisterListener::OnEnable() {
    EventManager& bus = EventManager::Instance();
    bus.AddListener<EventType::G_SelectItem>(this, &GameRegisterListener::SelectItem);
    bus.AddListener<EventType::G_CancelSelectItem>(this, &GameRegisterListener::CancelSelectItem);
    bus.AddListener<EventType::G_FocusRoomUp>(this, &GameRegisterListener::FocusRoomUp);
    bus.AddListener<EventType::G_FocusBackToRoom>(this, &GameRegisterListener::FocusRoomCenter);
    bus.AddListener<EventType::G_FocusBackToBuilding>(this, &GameRegisterListener::FocusBuildingCenter);
    bus.AddListener<EventType::G_Focus_Object_TuHao>(this, &GameRegisterListener::FocusTuHao);
    bus.AddListener<EventType::G_Focus_Object_TuanGou>(this, &GameRegisterListener::FocusTuanGou);
    bus.AddListener<EventType::G_Focus_Object_VIP_Car>(this, &GameRegisterListener::FocusVipCar);
    bus.AddListener<EventType::G_Update_Item_Lv>(this, &GameRegisterListener::UpdateItemModel);
    bus.AddListener<EventType::G_Update_Room>(this, &GameRegisterListener::UpdateRoomState);
    bus.AddListener<EventType::G_Update_Building>(this, &GameRegisterListener::UpdateBuildingState);
    bus.AddListener<EventType::G_UIToFocusRoom>(this, &GameRegisterListener::FocusRoomFromAnyWhere);
    bus.AddListener<EventType::G_UIToFocusBuilding>(this, &GameRegisterListener::FocusBuildFromAnyWhere);
    bus.AddListener<EventType::G_UIToSelectItem>(this, &GameRegisterListener::SelectItemFromAnyWhere);
    bus.AddListener<EventType::PlayLevelSpecialEffects>(this, &GameRegisterListener::PlayLevelSpecialEffects);
}

void GameRegisterListener::OnDisable() {
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<EventType::G_SelectItem>(this, &GameRegisterListener::SelectItem);
    bus.RemoveListener<EventType::G_CancelSelectItem>(this, &GameRegisterListener::CancelSelectItem);
    bus.RemoveListener<EventType::G_FocusRoomUp>(this, &GameRegisterListener::FocusRoomUp);
    bus.RemoveListener<EventType::G_FocusBackToRoom>(this, &GameRegisterListener::FocusRoomCenter);
    bus.RemoveListener<EventType::G_FocusBackToBuilding>(this, &GameRegisterListener::FocusBuildingCenter);
    bus.RemoveListener<EventType::G_Focus_Object_TuHao>(this, &GameRegisterListener::FocusTuHao);
    bus.RemoveListener<EventType::G_Focus_Object_TuanGou>(this, &GameRegisterListener::FocusTuanGou);
    bus.RemoveListener<EventType::G_Focus_Object_VIP_Car>(this, &GameRegisterListener::FocusVipCar);
    bus.RemoveListener<EventType::G_Update_Item_Lv>(this, &GameRegisterListener::UpdateItemModel);
    bus.RemoveListener<EventType::G_Update_Room>(this, &GameRegisterListener::UpdateRoomState);
    bus.RemoveListener<EventType::G_Update_Building>(this, &GameRegisterListener::UpdateBuildingState);
    bus.RemoveListener<EventType::G_UIToFocusRoom>(this, &GameRegisterListener::FocusRoomFromAnyWhere);
    bus.RemoveListener<EventType::G_UIToFocusBuilding>(this, &GameRegisterListener::FocusBuildFromAnyWhere);
    bus.RemoveListener<EventType::G_UIToSelectItem>(this, &GameRegisterListener::SelectItemFromAnyWhere);
    bus.RemoveListener<EventType::PlayLevelSpecialEffects>(this, &GameRegisterListener::PlayLevelSpecialEffects);
}

void GameRegisterListener::SelectItem(int id) {
    SceneItemManager* sim = SceneItemManager::Instance();
    const int lv = DataManager::Instance()->GetWuPinLevel(id);
    sim->ShowSelectEffect(id, lv);
    // An item at level 0 is looked up by its level 1 model, while ShowSelectEffect above still
    // gets the real 0. Level 3 looks up level 3.
    const auto models = PrefabManager::Instance().Find(id, lv != 0 ? lv : 1);
    // The Item component sits on the model's parent, so a model without a parent ends the
    // selection here, with the highlight already shown.
    if (models.empty() || !models.front()->parent()) return;
    Item* item = models.front()->parent()->GetComponent<Item>();
    // Stored before the null test, so a parent without an Item clears the previous selection
    // instead of leaving it in place.
    sim->curSelectItem = item;
    if (!item) return;
    Vector3 offset;
    if (const Vector3* o = GameConfig::ItemOffsetDic.get(item->itemSize)) {
        offset = *o;
    } else {
        // Only logged: offset keeps its default value and the camera still moves and zooms.
        engine::Log::Error("物品 id:" + std::to_string(id) + "  大小是否设置正确，请检查");
    }
    Vector3 target = item->FocusPos();
    // Items flagged this way are framed by their room's focus point. Without a room or a focus
    // point, the item's own FocusPos stays the target.
    if (item->isUseRoomSize)
        if (Room* room = item->Parent(); room && room->cameraFocus) target = room->cameraFocus->position();
    VoCamera* cam = VoCamera::Instance();
    cam->MoveTo(target, true, offset, {}, true);
    // The number behind the itemSize enum is itself the zoom, so a member valued 5 would zoom to
    // 5.0. Renumbering the enum changes the framing.
    cam->ZoomTo(static_cast<float>(static_cast<int>(item->itemSize)), 0.5f);
}

void GameRegisterListener::CancelSelectItem(int id) {
    SceneItemManager* sim = SceneItemManager::Instance();
    // The level is read at cancel time, so an item upgraded while selected is restored for its
    // current level.
    sim->HideSelectEffect(id, DataManager::Instance()->GetWuPinLevel(id));
    sim->curSelectItem = nullptr;
}

void GameRegisterListener::FocusRoomUp(int roomId) {
    Room* room = SceneItemManager::Instance()->GetRoomById(roomId);
    if (!room) return;
    VoCamera* cam = VoCamera::Instance();
    cam->MoveTo(room->cameraFocus ? room->cameraFocus->position() : Vector3{}, true, Vector3::zero(), {}, false);
    cam->ZoomTo(room->selectSize, 0.5f);
}

void GameRegisterListener::FocusRoomCenter(float zoom, Vector3 position) {
    VoCamera* cam = VoCamera::Instance();
    cam->MoveTo(position, true, Vector3::zero(), {}, true);
    cam->ZoomTo(zoom, 0.5f);
}

void GameRegisterListener::FocusBuildingCenter(float zoom, Vector3 position) { FocusRoomCenter(zoom, position); }

// The marker child inside the model decides where the effect plays, which way it faces and how
// large it is. Scale is the child's local one, so scaling on its parents is not counted. Without a
// model or a marker nothing plays.
void GameRegisterListener::PlayAtModelChild(int id, int lv, const char* child, const std::string& effect) {
    const auto models = PrefabManager::Instance().Find(id, lv);
    if (models.empty()) return;
    engine::GameObject* point = models.front()->FindChild(child);
    if (!point) return;
    engine::Transform* t = point->transform();
    SceneItemManager::Instance()->PlaySceneEffect(effect, t->position(), t->forward(), t->localScale(), {});
}

void GameRegisterListener::UpdateItemModel(int id) {
    engine::Log::Info("物品模型升级，当前升级的物品ID为" + std::to_string(id));
    SceneItemManager* sim = SceneItemManager::Instance();
    const int lv = DataManager::Instance()->GetWuPinLevel(id);
    // The saved level must already be raised when the event arrives. A 1 here is the step from 0
    // to 1: the highlight of level 0 is taken off and the item becomes tappable. Going from 1 to 2
    // skips both.
    if (lv == 1) {
        sim->HideSelectEffect(id, 0);
        sim->EnableItemTrigger(id, true);
    }
    engine::Ref<GameRegisterListener> self(this);
    PrefabManager::Instance().Behave(
        id, lv,
        PrefabManager::Callback::Owned(this, static_cast<uintptr_t>(id),
                                       [self, id, lv](PrefabTarget t) {
                                           // The callback can also report a removal, which must
                                           // not be announced as a loaded item, and it may arrive
                                           // when this listener is gone.
                                           if (t.Behavior == RowPakSpace::BehaviorEnum::Remove || !self) return;
                                           EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(id);
                                           SceneItemManager* m = SceneItemManager::Instance();
                                           // Uses the lv captured at the request, so highlight and
                                           // smoke match the model asked for even if the saved
                                           // level has moved on.
                                           m->ShowSelectEffect(id, lv);
                                           self->PlayAtModelChild(id, lv, "FX_YanWu", m->YanWuEffect);
                                       }),
        0);
}

void GameRegisterListener::PlayLevelSpecialEffects(int id) {
    engine::Log::Info("传进来的物品ID是" + std::to_string(id));
    const int lv = DataManager::Instance()->GetWuPinLevel(id);
    // Unlike SelectItem, there is no fallback to the level 1 model here.
    if (lv == 0) return;
    PlayAtModelChild(id, lv, "FX_LvUp", SceneItemManager::Instance()->LvUpEffect);
}

void GameRegisterListener::UpdateRoomState(int id) {
    SceneItemManager* sim = SceneItemManager::Instance();
    // A room reaching level 1 gets no smoke; from level 2 on it plays at the room's focus point
    // plus effectOffset, before the new state is applied.
    if (DataManager::Instance()->GetRoomLevel(id) > 1)
        if (Room* room = sim->GetRoomById(id))
            sim->PlaySceneEffect(sim->YanWuEffect, (room->cameraFocus ? room->cameraFocus->position() : Vector3{}) + room->effectOffset,
                                 Vector3::zero(), room->effectScale, {});
    sim->UpdateRoomState(id);
}

void GameRegisterListener::UpdateBuildingState(int id) { SceneItemManager::Instance()->UpdateBuildingState(id); }

void GameRegisterListener::FocusRoomFromAnyWhere(int roomId, Veltrix::Action callback) {
    SceneItemManager::Instance()->FocusRoomAnyWhere(roomId, std::move(callback));
}

void GameRegisterListener::FocusBuildFromAnyWhere(int buildingId, Veltrix::Action callback) {
    SceneItemManager::Instance()->FocusBuildingAnyWhere(buildingId, std::move(callback));
}

void GameRegisterListener::SelectItemFromAnyWhere(int itemId) {
    // The panel is announced from the callback, so zoom and camera position are those at that
    // moment, not at the request. Without a pinch camera the zoom sent is 0.
    SceneItemManager::Instance()->SelectItemAnyWhere(itemId, Veltrix::Action::Owned(this, 0, [itemId] {
        VoCamera* cam = VoCamera::Instance();
        engine::PinchZoomCamera* pinch = cam->PinchZoomCamera();
        const float z = pinch ? pinch->Zoom : 0;
        EventManager::Instance().Broadcast<EventType::halfPanelShow>(DorvTool::Minus2Char(itemId), itemId, z,
                                                                      cam->curMainCameraPos());
    }));
}

void GameRegisterListener::FocusSceneObject(EventType eventType, Veltrix::Action callback) {
    SceneItemManager* sim = SceneItemManager::Instance();
    if (!sim->sceneFocusParent) return;
    // The target is found by name: a child of sceneFocusParent must be called exactly like the
    // event's enum text. If parent or child is missing, the callback is dropped without being run.
    engine::GameObject* target = sim->sceneFocusParent->gameObject()->FindChild(EnumText(eventType));
    if (!target) return;
    VoCamera::Instance()->MoveTo(target->transform()->position(), true, Vector3::zero(), std::move(callback), true);
}

// ---- GameScene ----

void GameScene::Return(Veltrix::Action afterMusic) {
    // Restores the camera limits first, then zooms out to clampMax, the upper end of that same
    // range.
    VoCamera* cam = VoCamera::Instance();
    if (CameraCtrl* ctrl = cam->CameraCtrl()) ctrl->ResetCamera(ctrl->CurrentCameraLimit(), clampMin, clampMax, 1);
    cam->ZoomTo(clampMax, 0.5f, Veltrix::Action::Owned(this, 0, [afterMusic] {
                    SceneItemManager* sim = SceneItemManager::Instance();
                    // Selection, tap gate and music are reset before afterMusic runs, so the
                    // caller's action already sees the scene with no building selected.
                    sim->curSelectBuilding = nullptr;
                    sim->sceneBoxCanClick = false;
                    sim->PlayBGM(SceneItemManager::BGMType::Scene, 1.0f);
                    Run(afterMusic);
                }));
}

void GameScene::OnTap(const engine::Finger&) {
    // A tap that began over the UI counts like any other here.
    SceneItemManager* sim = SceneItemManager::Instance();
    // Taps on empty ground count only while this gate is open; the callback in Return closes it.
    if (!sim->sceneBoxCanClick) return;
    Return({});
    // Return leaves clearing curSelectBuilding to its zoom callback, so the building can still be
    // read here. Clearing it directly in Return would lose this move.
    if (Building* b = sim->curSelectBuilding.Get(); b && b->cameraFocus)
        VoCamera::Instance()->MoveTo(b->cameraFocus->position(), false, Vector3::zero(), {}, true);
    engine::Log::Info("点击场景空白区域");
}

// Same way back as a tap, but without the sceneBoxCanClick test and without centring on the
// building.
void GameScene::BackToScene(Veltrix::Action action) { Return(std::move(action)); }
