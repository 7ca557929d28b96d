/*
 * Brings the scene's buildings, rooms and items into line with the stored levels and runs the
 * effects, camera moves and sounds around them. LoadSceneInit is the entry: it goes from building
 * to room to item, reading levels from the game state, letting PrefabManager place the models and
 * switching trigger boxes. The lookups by id link config rows to scene objects and return null on
 * a miss. ShowSelectEffect and HideSelectEffect work as a pair around flags and materials that
 * Update animates. Effects can be played once LvUpEffectInit has registered their prefabs with
 * VoPool.
 */
#include "world/SceneItemManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Game.h"
#include "core/SoundSeams.h"
#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/VoAudio.h"
#include "core/VoPool.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "engine/render/Effects.h"
#include "engine/util/Log.h"
#include "world/PrefabManager.h"
#include "world/SceneListener.h"
#include "world/SceneProps.h"
#include "world/VoCamera.h"

using engine::Vector3;
using RowPakSpace::BehaviorEnum;
using Veltrix::ConfigManager;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;
using VoWork::VoAudio;
using VoWork::VoPool;

namespace {

const RowPakSpace::Table* Config() { return ConfigManager::Instance().Config(); }

// A linear search that stops at the first match. PrefabLevelData can hold several rows for one id,
// for different levels and models, so callers get whichever stands first in the table.
template <class Row>
const Row* FirstWithId(const std::vector<Row>& rows, int id) {
    for (const Row& r : rows)
        if (r.ID == id) return &r;
    return nullptr;
}

bool IsZero(Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes of non-ASCII names can be where char is signed.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void Run(const Veltrix::Action& a) {
    if (a) a();
}

}  // namespace

void SceneItemManager::Describe(engine::Schema& s) {
    s.Field("itemSignRoot", &SceneItemManager::itemSignRoot)
        .Field("npcSignRoot", &SceneItemManager::npcSignRoot)
        .Field("sceneSignCanvas", &SceneItemManager::sceneSignCanvas)
        .Field("itemSignPrefab", &SceneItemManager::itemSignPrefab)
        .Field("npcSignPrefab", &SceneItemManager::npcSignPrefab)
        .Field("carPartPrefab", &SceneItemManager::carPartPrefab)
        .Field("carPartTargetList", &SceneItemManager::carPartTargetList)
        .Field("sceneFocusParent", &SceneItemManager::sceneFocusParent)
        .Field("greenLvItemMaterial", &SceneItemManager::greenLvItemMaterial)
        .Field("materials", &SceneItemManager::materials)
        .Field("yanWuPrefab", &SceneItemManager::yanWuPrefab)
        .Field("lvUpPrefab", &SceneItemManager::lvUpPrefab)
        .Field("perfectPrefab", &SceneItemManager::perfectPrefab)
        .Field("carUnlockEffectPrefab", &SceneItemManager::carUnlockEffectPrefab);
}

void SceneItemManager::Awake() { PrefabManager::Instance().Bind(gameObject()->world()); }

void SceneItemManager::OnDestroy() {
    // Unbinds only if the manager still points at this world; a scene loaded in the meantime may
    // have bound its own, and clearing that would leave its finds empty.
    if (PrefabManager::Instance().BoundWorld() == gameObject()->world()) PrefabManager::Instance().Bind(nullptr);
    VoWork::VoSingletonMono<SceneItemManager>::OnDestroy();
}

// ---- start-up

void SceneItemManager::LoadSceneInit(Veltrix::Action callBack) {
    DataManager* dm = DataManager::Instance();
    // In debug mode the models already standing under the current map's items are cleared first,
    // so that they do not stand beside those loaded below. An id belongs to the map when its
    // decimal text begins with the map id, which is what rfind(map, 0) == 0 tests.
    if (GameConfig::isDebug && Config() && dm->systemData) {
        const std::string map = std::to_string(dm->systemData->curMapId);
        for (const auto& w : Config()->WupinConfigData) {
            if (std::to_string(w.ID).rfind(map, 0) != 0 || DorvTool::GetLastNumber(w.ID) == 30) continue;
            const auto* row = FirstWithId(Config()->PrefabLevelData, w.ID);
            if (!row) {
                engine::Log::Info(" 检查 物品升级表 和场景中物品ID   " + std::to_string(w.ID));
                continue;
            }
            if (engine::GameObject* parent = gameObject()->world()->FindPath("/" + row->ParentName, false))
                gameObject()->world()->DestroyChildren(parent, true);
        }
        for (const auto& r : Config()->RoomConfigData) {
            if (std::to_string(r.ID).rfind(map, 0) != 0) continue;
            for (engine::GameObject* o : PrefabManager::Instance().Find(r.ID, 2, BehaviorEnum::Replace))
                gameObject()->world()->Destroy(o);
        }
    }
    if (Veltrix::MapData* map = dm->GetMapData()) {
        // The ids are copied before the loop because loading item models broadcasts events, and a
        // listener could change buildingLvDic while it is being walked.
        std::vector<int> buildings;
        for (const auto& [id, level] : map->buildingLvDic) buildings.push_back(id);
        for (int id : buildings) UpdateBuildingState(id);
    }
    LvUpEffectInit();
    MusicInit();
    Run(callBack);
    // Set only after the callback has run, so SceneInitIsOk does not yet report success during the
    // callback on a first load.
    gameInitIsOk = true;
    SceneAnimatorInit();
}

void SceneItemManager::UpdateBuildingState(int buildingId) {
    const int b = DataManager::Instance()->GetBuildLevel(buildingId);
    Building* building = GetBuildingById(buildingId);
    if (!building) {
        engine::Log::Error("未找到id:" + std::to_string(buildingId) + "的building");
        return;
    }
    PrefabManager::Instance().Behave(buildingId, b, {}, 0);
    // At level 1 the trigger box is on and ZsObj hidden; at level 3 it is the other way round. At
    // 0 and 2 both are off.
    if (engine::GameObject* zs = building->ZsObj()) zs->SetActive(b > 2);
    if (engine::BoxCollider* box = building->TriggerBox()) box->SetEnabled(b == 1);
    LoadRoomInBuildingInit(buildingId);
}

void SceneItemManager::LoadRoomInBuildingInit(int buildingId) {
    for (const auto* room : ConfigManager::Instance().GetAllRoomConfigInBuilding(buildingId)) UpdateRoomState(room->ID);
}

void SceneItemManager::UpdateRoomState(int id) {
    const int r = DataManager::Instance()->GetRoomLevel(id);
    Room* room = GetRoomById(id);
    if (!room) return;
    // Unlike a building's, a room's trigger stays on after it is built: it is enabled from level 1
    // upwards, so a finished room can still be hit.
    if (engine::BoxCollider* box = room->TriggerBox()) box->SetEnabled(r > 0);
    if (engine::GameObject* zs = room->ZsObj()) zs->SetActive(r > 2);
    PrefabManager::Instance().Behave(id, r, {}, 0);
    LoadItemInRoomInit(id);
}

void SceneItemManager::LoadItemInRoomInit(int roomId) {
    DataManager* dm = DataManager::Instance();
    Veltrix::MapData* map = dm->GetMapData();
    if (map && dm->GetRoomLevel(roomId) >= 3) {
        if (const auto* items = map->roomBuildItemLvDic.get(roomId)) {
            // A copy: a listener may change the levels while the models load.
            std::vector<std::pair<int, int>> levels;
            for (const auto& [itemId, level] : *items) levels.emplace_back(itemId, level);
            for (const auto& [itemId, level] : levels) {
                EnableItemTrigger(itemId, level != 0);
                const int item = itemId, lv = level;
                // The callback runs for each object a row touches, whatever is done to it, so one
                // item can send these events several times. With delay 0 they have all gone out
                // before the next item is handled.
                PrefabManager::Instance().Behave(
                    itemId, level,
                    PrefabManager::Callback::Owned(this, static_cast<uintptr_t>(itemId),
                                                   [item, lv](PrefabTarget) {
                                                       EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(item);
                                                       if (lv == 1) EventManager::Instance().Broadcast<EventType::G_Unlock_Item>(item);
                                                   }),
                    0);
            }
        }
    }
    // Also reached when the room is not built, so its unbought items cannot be hit. Dividing by
    // 100 strips the item's part of the id: item 10105 belongs to room 101.
    for (const auto* w : ConfigManager::Instance().GetCurMapAllItemConfigs())
        if (w->ID / 100 == roomId && dm->GetWuPinLevel(w->ID) == 0) EnableItemTrigger(w->ID, false);
}

void SceneItemManager::EnableItemTrigger(int id, bool isOn) {
    if (Item* item = GetItemById(id))
        if (auto* box = item->GetComponent<engine::BoxCollider>()) box->SetEnabled(isOn);
}

void SceneItemManager::LvUpEffectInit() {
    // Both containers are emptied first, so a second call starts afresh instead of piling up. The
    // material names become the prefixes that IsLvUpMaterial and GetLvUpMaterialByName compare
    // with; of two materials with the same name the later one stays.
    _blinkMaterials.clear();
    _lvUpMaterialDic = {};
    for (const auto& m : materials)
        if (m) _lvUpMaterialDic.insert_or_assign(m->Name(), m);
    if (greenLvItemMaterial) {
        // Update writes a new colour into this material while a preview is shown, so it works on a
        // copy and leaves the assigned asset unchanged.
        green_ = std::make_shared<engine::Material>(*greenLvItemMaterial);
        greenLvItemMaterial = green_;
    }
    // The names registered here are the ones PlaySceneEffect and ShowCarPartEffect pass to Create,
    // so this has to run before either is used.
    VoPool* pool = VoPool::Instance();
    pool->Regist(YanWuEffect, yanWuPrefab.Get(), 1, true);
    pool->Regist(LvUpEffect, lvUpPrefab.Get(), 1, true);
    pool->Regist(PerfectEffect, perfectPrefab.Get(), 1, true);
    pool->Regist(CarUnlockEffect, carUnlockEffectPrefab.Get(), 1, true);
    pool->Regist(CarPartEffect, carPartPrefab.Get(), 1, true);
    pool->Regist(itemSign, itemSignPrefab.Get(), 2, true);
    pool->Regist(npcSign, npcSignPrefab.Get(), 2, true);
}

void SceneItemManager::MusicInit() {
    const auto& sd = DataManager::Instance()->systemData;
    if (!sd) return;
    // The switches are set from the stored settings before the music is started, because the test
    // below reads the switch back.
    VoAudio::SetSoundSwitch(sd->canPlaySound);
    VoAudio::SetMusicSwitch(sd->canPlayMusic);
    if (VoAudio::MusicSwitch()) PlayBGM(BGMType::MuShaLin, 0.8f);
}

void SceneItemManager::SceneAnimatorInit() {
    engine::World* w = gameObject()->world();
    if (!w) return;
    // Opens with gates 1 to 3 by name; a gate that is absent, inactive or without an Animator is
    // passed over without a log.
    for (int gate = 1; gate <= 3; ++gate)
        if (engine::GameObject* o = w->FindPath("/Environment/内部环境/道闸" + std::to_string(gate) + "/Car_SO_DZ_03", false))
            if (auto* anim = o->GetComponent<engine::Animator>()) anim->SetTrigger("WP_DZ_ON");
}

// ---- lookups

Building* SceneItemManager::GetBuildingById(int buildingId) {
    const auto* row = Config() ? FirstWithId(Config()->BuildConfigData, buildingId) : nullptr;
    if (!row) {
        engine::Log::Error("BuildingConfig中找不到ID：" + std::to_string(buildingId) + "  的数据");
        return nullptr;
    }
    if (row->Path.empty()) {
        engine::Log::Info("buildconfig  未找到 building   id:" + std::to_string(buildingId) + "  ");
        return nullptr;
    }
    // The path is resolved from this manager's own object, whereas GetItemById searches from the
    // root of the world. An object without a Building component gives null without a log here.
    engine::GameObject* o = gameObject()->Find(row->Path);
    return o ? o->GetComponent<Building>() : nullptr;
}

Room* SceneItemManager::GetRoomById(int roomId) {
    const auto* row = Config() ? FirstWithId(Config()->RoomConfigData, roomId) : nullptr;
    if (!row) {
        engine::Log::Error("RoomConfig中找不到ID：" + std::to_string(roomId) + "  的数据");
        return nullptr;
    }
    engine::GameObject* o = row->Path.empty() ? nullptr : gameObject()->Find(row->Path);
    if (!o) {
        engine::Log::Error("场景中找不到 id:" + std::to_string(roomId) + " 的路径");
        return nullptr;
    }
    return o->GetComponent<Room>();
}

// The first row of the id supplies the parent path, whatever level that row is for. The Item
// component is looked for on the parent, not on a model, so it is found even while no model stands
// there. An inactive parent counts as not found.
Item* SceneItemManager::GetItemById(int itemId) {
    const auto* row = Config() ? FirstWithId(Config()->PrefabLevelData, itemId) : nullptr;
    if (!row) {
        engine::Log::Error("物品升级表  中找不到ID：" + std::to_string(itemId) + "  的数据");
        return nullptr;
    }
    if (row->ParentName.empty()) {
        engine::Log::Info("未填写 物品升级表   id:" + std::to_string(itemId));
        return nullptr;
    }
    engine::World* w = gameObject()->world();
    engine::GameObject* o = w ? w->FindPath("/" + row->ParentName, false) : nullptr;
    if (!o) {
        engine::Log::Error("找不到  物品 id:" + std::to_string(itemId) + " " + row->ParentName);
        return nullptr;
    }
    return o->GetComponent<Item>();
}

// ---- highlight

bool SceneItemManager::IsLvUpMaterial(const std::vector<engine::MaterialPtr>& mats) const {
    // Every material has to match, and one null or unknown entry makes the answer false; an empty
    // list gives true. A match means that the name begins with a key, so "Metal (Instance)" fits
    // the key "Metal".
    for (const auto& m : mats) {
        bool known = false;
        for (const auto& [key, value] : _lvUpMaterialDic)
            if (m && m->Name().rfind(key, 0) == 0) {
                known = true;
                break;
            }
        if (!known) return false;
    }
    return true;
}

// The first key in table order that begins the name wins. A name without a match is dropped and
// the later ones move up a slot, so callers should make sure with IsLvUpMaterial that all of them
// match, as StopBlink does.
std::vector<engine::MaterialPtr> SceneItemManager::GetLvUpMaterialByName(const std::vector<std::string>& names) const {
    std::vector<engine::MaterialPtr> out;
    for (const auto& n : names)
        for (const auto& [key, value] : _lvUpMaterialDic)
            if (n.rfind(key, 0) == 0) {
                out.push_back(value);
                break;
            }
    return out;
}

void SceneItemManager::Blink(const std::vector<std::shared_ptr<engine::Material>>& mats) {
    // IsLvUpMaterial takes MaterialPtr, so the writable pointers are copied into a list of that
    // type just for the test; the originals are kept for Update, which has to write to them.
    const std::vector<engine::MaterialPtr> view(mats.begin(), mats.end());
    if (!IsLvUpMaterial(view)) return;
    _isBlink = true;
    for (const auto& m : mats) _blinkMaterials.push_back(m);
}

void SceneItemManager::StopBlink(engine::Renderer* renderer) {
    if (!renderer || !IsLvUpMaterial(renderer->sharedMaterials())) return;
    // The flag is shared by all blinking renderers, so the first one recognised here stops the
    // pulse for the rest as well.
    _isBlink = false;
    // The table's own materials are put back by name, slot by slot, replacing the instances that
    // Update had been changing.
    std::vector<std::string> names;
    for (const auto& m : renderer->sharedMaterials()) names.push_back(m ? m->Name() : std::string());
    renderer->SetSharedMaterials(GetLvUpMaterialByName(names));
}

void SceneItemManager::Green(engine::Renderer* renderer) {
    if (!renderer || !IsLvUpMaterial(renderer->sharedMaterials())) return;
    // Each slot gets the same green_ material, so a single colour change in Update shows on the
    // whole preview. The former materials are not kept: a preview ends by being destroyed, not by
    // being restored.
    std::vector<engine::MaterialPtr> slots(renderer->sharedMaterials().size(), green_);
    renderer->SetSharedMaterials(std::move(slots));
    _isGreenBlink = true;
}

void SceneItemManager::ShowSelectEffect(int id, int curLv) {
    PrefabManager& pm = PrefabManager::Instance();
    // An item already owned keeps its models and only blinks. At level 0 nothing has been bought,
    // so the models of level 1 are put up as a preview below.
    if (curLv != 0) {
        for (engine::GameObject* model : pm.Find(id, curLv))
            for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) Blink(r->materials());
        return;
    }
    std::vector<engine::Ref<engine::GameObject>> collected;
    // The lambda holds collected by reference, which works only because a delay of 0 lets every
    // callback finish before Behave returns; with a delay it would write to a dead local. Replace
    // also reports the old children, marked as Remove, and the test on Behavior keeps those out.
    pm.Behave(id, 1,
              PrefabManager::Callback::Owned(this, 0,
                                             [&collected](PrefabTarget t) {
                                                 if (t.Behavior == BehaviorEnum::Add || t.Behavior == BehaviorEnum::Replace)
                                                     collected.emplace_back(t.Tr ? t.Tr->gameObject() : nullptr);
                                             }),
              0);
    // A Ref can be empty by now, since a later Replace row may have destroyed a model that an
    // earlier row added.
    for (const auto& model : collected) {
        if (!model) {
            engine::Log::Error("Model为空, name : " + std::to_string(id) + "  ");
            continue;
        }
        model->SetActive(true);
        for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) {
            if (!r->Alive()) continue;
            const engine::MaterialPtr shared = r->sharedMaterial();
            // Lower-cased so that "Shadow_01" and "shadow_01" are treated alike. Shadow and
            // spotlight meshes are hidden, as painting them green would show them as solid shapes.
            const std::string name = shared ? Lower(shared->Name()) : std::string();
            if (name.rfind("shadow", 0) == 0 || name.rfind("spotlight", 0) == 0) r->gameObject()->SetActive(false);
            else Green(r);
        }
    }
}

void SceneItemManager::HideSelectEffect(int id, int lv) {
    PrefabManager& pm = PrefabManager::Instance();
    // Takes the same level that ShowSelectEffect was given. A preview for level 0 was built from
    // the rows of level 1, so those are the names to look for.
    const std::vector<engine::GameObject*> models = pm.Find(id, lv != 0 ? lv : 1);
    if (lv != 0) {
        for (engine::GameObject* model : models)
            for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) StopBlink(r);
        return;
    }
    _isGreenBlink = false;
    // Destroyed at once instead of at the end of the frame, so that the rows of level 0 applied
    // below do not meet the preview's models under the same parent.
    for (engine::GameObject* model : models) gameObject()->world()->DestroyImmediate(model);
    const auto* w = Config() ? Config()->WupinConfigDataByID.Find(id) : nullptr;
    // Some items have models even before they are bought. The preview's rows may have replaced
    // them, so the rows of level 0 are applied again.
    if (w && w->isAddToSaveForZero) pm.Behave(id, 0, {}, 0);
}

void SceneItemManager::Update() {
    if (!_isBlink && !_isGreenBlink) return;
    const float t = engine::Time::time();
    // The absolute value makes the pulse run from 0 to 1 and back in about 1.57 seconds. The
    // blinking materials thus move between 0.2 and 0.7, the green preview's alpha between 0.2 and
    // 0.3.
    const float pulse = std::fabs(std::sin(2 * t));
    if (_isBlink)
        for (const auto& m : _blinkMaterials) m->SetFloat(XZ, 0.2f + pulse * 0.5f);
    if (_isGreenBlink && green_) {
        auto c = green_->GetColor("_Color");
        c[3] = 0.2f + pulse * 0.1f;
        green_->SetColor("_Color", c);
    }
}

// ---- effects

void SceneItemManager::PlaySceneEffect(const std::string& effectName, Vector3 pos, Vector3 dir, Vector3 scale,
                                       Veltrix::Action delayAction) {
    engine::GameObject* obj = VoPool::Instance()->Create(effectName);
    if (!obj) return;
    obj->SetActive(true);
    engine::Transform* t = obj->transform();
    t->SetPosition(pos);
    // A zero direction or scale means "leave as it is"; a pooled object then keeps the rotation or
    // scale of its previous use.
    if (!IsZero(dir)) t->SetRotation(engine::Quaternion::LookRotation(dir));
    if (!IsZero(scale)) t->SetLocalScale(scale);
    const engine::Ref<engine::GameObject> target(obj);
    for (engine::ParticleSystem* ps : obj->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        // Stopped before it is played, so that an object coming back from the pool starts its
        // particles anew.
        ps->Stop();
        ps->Play();
        if (ps->name() == "STAR") ps->shapeScale = scale * 1.5f;
        // In LvUpEffect only the system named BOXLINE decides when the object goes back to the
        // pool. In other effects each active system starts its own routine, and delayAction runs
        // once for each.
        if (effectName != LvUpEffect || ps->name() == "BOXLINE")
            engine::StartRoutine(this, RecycleParticle(target, ps->startDelay, ps->duration + ps->startLifetime, delayAction));
    }
}

engine::Routine SceneItemManager::RecycleParticle(engine::Ref<engine::GameObject> particle, float startDelay,
                                                  float endDelay, Veltrix::Action delayAction) {
    engine::WaitForSeconds first(startDelay);
    co_await first;
    Run(delayAction);
    engine::WaitForSeconds second(endDelay);
    co_await second;
    if (particle) VoPool::Instance()->Destory(particle.Get());
}

// The enum's number is the id of the row in the audio table. A missing row or an empty name leaves
// whatever is playing untouched.
void SceneItemManager::PlayBGM(BGMType bgmType, float volume) {
    const auto* row = ConfigManager::Instance().GetAudioConfig(static_cast<int>(bgmType));
    if (!row || row->AudioName.empty()) return;
    VoAudio::PlayBGM(row->AudioName, volume, -1, {});
}

// ---- focus

void SceneItemManager::FocusRoomAnyWhere(int roomId, Veltrix::Action callBack) {
    // If the room cannot be found the callback never runs, so a caller must not depend on it to go
    // on.
    if (Room* room = GetRoomById(roomId)) room->OnFocus(std::move(callBack));
}

void SceneItemManager::FocusBuildingAnyWhere(int buildingId, Veltrix::Action callBack) {
    Building* b = GetBuildingById(buildingId);
    // Without a cameraFocus there is nowhere to move to, and callBack is dropped along with the
    // move.
    if (!b || !b->cameraFocus) return;
    VoCamera::Instance()->MoveTo(b->cameraFocus->position(), true, Vector3::zero(), std::move(callBack), true);
}

void SceneItemManager::SelectItemAnyWhere(int itemId, Veltrix::Action callback) {
    // Moves to the item's room, not to the item itself; itemId serves only to work out the room's
    // id.
    if (Room* room = GetRoomById(DorvTool::Minus2Char(itemId))) room->OnFocus(std::move(callback));
}

void SceneItemManager::FocusAdObjectAnyWhere(EventType eventType, int index, Veltrix::Action callback) {
    engine::World* w = gameObject()->world();
    engine::GameObject* parent = w ? w->FindPath("/Environment/AdObjectParent", false) : nullptr;
    if (!parent) return;
    AdObject* found = nullptr;
    for (AdObject* ad : parent->GetComponentsInChildren<AdObject>(false))
        if (ad->mEventType == eventType && ad->Index == index) {
            found = ad;
            break;
        }
    if (!found) return;
    // Switched off before the camera sets out, so the object cannot be triggered again during the
    // move.
    if (engine::BoxCollider* box = found->TriggerBox()) box->SetEnabled(false);
    // Held as a Ref because the focus may start only after BackToScene has finished; if the object
    // is gone by then, neither the move nor the callback takes place.
    engine::Ref<AdObject> ad(found);
    auto focus = [ad, callback] {
        if (!ad) return;
        ad->CameraFocus(Veltrix::Action::Owned(ad.Get(), 0, [callback] {
            engine::Log::Info("相机移动结束");
            Run(callback);
        }));
    };
    // The last three digits of the building's id are compared with index: building 2003 matches
    // index 3. With no building selected, or the matching one, the camera can go directly;
    // otherwise the current building is left first and the focus follows as the callback.
    if (!curSelectBuilding || curSelectBuilding->id % 1000 == index) {
        focus();
        return;
    }
    if (engine::GameObject* ground = w->FindPath("/Environment/交互区域0", false))
        if (auto* scene = ground->GetComponent<GameScene>()) scene->BackToScene(Veltrix::Action::Owned(this, 1, focus));
}

// ---- part cards and new cars

engine::Transform* SceneItemManager::GetCarPartTargetTransform() {
    // The first slot without a child is taken. When all are full, the card in the first slot is
    // destroyed and that slot is used again. The result is null when the list is empty, or when no
    // slot is free and the first entry is unset.
    for (const auto& slot : carPartTargetList)
        if (slot && slot->childCount() == 0) return slot.Get();
    if (carPartTargetList.empty() || !carPartTargetList.front()) return nullptr;
    engine::Transform* first = carPartTargetList.front().Get();
    if (engine::Transform* card = first->GetChild(0)) gameObject()->world()->Destroy(card->gameObject());
    return first;
}

void SceneItemManager::ShowCarPartEffect(const RowPakSpace::CardConfigData* data) {
    if (!data) return;
    engine::GameObject* obj = VoPool::Instance()->Create(CarPartEffect);
    if (!obj) return;
    // The slot is asked for only once a card is at hand, since asking can destroy the card shown
    // in the first slot.
    if (auto* card = obj->GetComponent<CarPartObject>()) card->StartShowCarPart(data, GetCarPartTargetTransform());
}

void SceneItemManager::NewCarCreateFocus(int carId) {
    // An id of 0 keeps the car set earlier; ShowUnlockEffect later reads CurUnlockCarId to find
    // the name to show.
    if (carId != 0) CurUnlockCarId = carId;
    VoCamera* cam = VoCamera::Instance();
    CameraCtrl* ctrl = cam->CameraCtrl();
    const Vector3 target = ctrl ? ctrl->NewCarFocusPos : Vector3{};
    // The new car is announced only when the move has ended, while the zoom below starts at once
    // and runs alongside it.
    cam->MoveTo(target, true, Vector3::zero(), Veltrix::Action::Owned(this, 2, [] {
                    EventManager::Instance().Broadcast<EventType::VoPath_Create_AI>(
                        static_cast<int>(EventType::AI_NewCar_Create));
                }),
                true);
    cam->ZoomTo(14, 0.5f, {});
}

void SceneItemManager::ShowUnlockEffect(engine::Transform* parent, Veltrix::Action action) {
    if (parent) {
        PlaySceneEffect(CarUnlockEffect, parent->position() + Vector3{-1, 0, 0}, parent->forward(), {2.5f, 2.5f, 5.2f}, {});
        std::string name;
        if (const auto* car = Config() ? Config()->CarConfigDataByID.Find(CurUnlockCarId) : nullptr)
            name = Extension::GetLanguage(car->nameid);
        std::string text = ConfigManager::Instance().GetCurLan(260001, name).value_or("");
        // The text holds a line break as the two characters backslash and n; each pair is turned
        // into a real newline before the tip is shown.
        for (size_t pos = 0; (pos = text.find("\\n", pos)) != std::string::npos;) text.replace(pos, 2, "\n");
        DorvTool::ShowPartMarketTipBar(text);
    }
    // Outside the test for parent, so action still runs after 0.25 seconds when no effect or tip
    // could be shown.
    engine::Delay(this, 0.25f, [action] { Run(action); });
}

namespace {

// Passes SceneAudio calls on to the scene's manager. It looks the manager up on every call and
// keeps no pointer, so without a manager a music request is dropped and the scene counts as not
// ready.
class SceneItemAudio final : public SceneAudio {
public:
    void PlaySceneBGM(int bgmType, float volume) override {
        if (SceneItemManager* m = SceneItemManager::Existing()) m->PlayBGM(static_cast<SceneItemManager::BGMType>(bgmType), volume);
    }
    bool SceneInitIsOk() override {
        const SceneItemManager* m = SceneItemManager::Existing();
        return m && m->gameInitIsOk;
    }
};

}  // namespace

// The bound object has no state of its own, so it can be bound before a scene exists and stays
// usable when the manager is replaced.
void BindSceneAudio(secondgear::Game& game) { game.Bind<SceneAudio>(std::make_unique<SceneItemAudio>()); }
