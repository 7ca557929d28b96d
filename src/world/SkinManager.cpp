/*
 * Dresses a character by swapping the mesh and bone list on its one renderer, and runs the factory
 * head's coin. Start collects the bones and the renderer that ChangeDress later works on, so it
 * has to run first; skin events then call ChangeDress again. For the coin, a tap runs
 * TakeMasterCoins, directly or after an advertisement, and that action sets isStartTime; Update
 * counts down while the flag is set, then brings the coin back and clears it.
 */
#include "world/SkinManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/ResourceManager.h"
#include "data/state/DataManager.h"
#include "engine/loop/Clock.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "world/EffectSeams.h"
#include "world/WorldScene.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;

namespace {

// Passes a null root or a missing child on as null, so callers test only the result.
engine::SkinnedMeshRenderer* MeshOf(engine::GameObject* root, std::string_view child) {
    engine::GameObject* o = root ? root->FindInDescendants(child, false) : nullptr;
    return o ? o->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

}  // namespace

void SkinManager::Start() {
    engine::GameObject* bip = gameObject()->Find("Bip001");
    skeleton = bip;
    // Gathered before the first ChangeDress below, which matches the template's bones by name
    // against this list.
    bones.clear();
    if (bip)
        for (engine::Transform* t : bip->GetComponentsInChildren<engine::Transform>(true)) bones.emplace_back(t);

    DataManager* dm = DataManager::Instance();
    switch (aiName) {
        case VoWork::AIEnum::ChangZhang: {
            // Searched under the first model's mesh name whatever the level, because ChangeDress
            // replaces the mesh inside this renderer and does not swap the object.
            mSKinMeshRender = MeshOf(gameObject(), czMeshName[0]);
            const Veltrix::MapData* map = dm ? dm->GetMapData() : nullptr;
            ChangeDress(map ? static_cast<int>(map->changZhangSkin) : 1, true);
            if (engine::GameObject* buff = gameObject()->Find("BUFF")) {
                if (engine::GameObject* o = buff->Find("LvUpEffect")) czParticle = o->GetComponent<engine::ParticleSystem>();
                if (engine::GameObject* o = buff->Find("TapMoney")) tapMoney = o->GetComponent<engine::ParticleSystem>();
                money = buff->Find("Money");
                // isStartTime is true from the beginning, so the coin starts hidden and first
                // appears after a full countdown.
                if (money) money->SetActive(false);
                clickedBox = buff->GetComponent<engine::BoxCollider>();
            }
            break;
        }
        case VoWork::AIEnum::FuWuYuan:
        case VoWork::AIEnum::Worker:
        default: {
            const bool attendant = aiName == VoWork::AIEnum::FuWuYuan;
            mSKinMeshRender = MeshOf(gameObject(), attendant ? fwyMeshName[0] : workerMeshName[0]);
            const auto* agent = GetComponent<IAgentRoom>();
            // A character without an IAgentRoom component asks for room 0; without a data manager
            // the level is 1.
            int level = dm ? dm->GetWorkerLv(agent ? agent->AgentRoomID() : 0) : 1;
            if (attendant && level < 2) level = 1;
            ChangeDress(level, true);
            break;
        }
    }
}

void SkinManager::ChangeDress(int lv, bool isInit) {
    if (!isInit) WorldScene::PlaySmoke(transform()->position(), {0.6f, 0.6f, 0.8f});
    // The path and mesh arrays are parallel: one index picks the template and the mesh name inside
    // it. Level 3 gives index 2, level 7 gives 6 and is cut to 3. Levels below 2 are caught before
    // the cast to size_t, where a negative number would become a huge one.
    const auto& paths = IsFactoryHead() ? czPath : aiName == VoWork::AIEnum::FuWuYuan ? fwyPath : workerPath;
    const auto& meshes = IsFactoryHead() ? czMeshName : aiName == VoWork::AIEnum::FuWuYuan ? fwyMeshName : workerMeshName;
    // Four models: levels 0 and 1 wear the first; a level past 4 keeps the last.
    const size_t index = std::min<size_t>(lv < 2 ? 0 : static_cast<size_t>(lv - 1), paths.size() - 1);
    const std::string path = "Prefabs/AIModel/" + std::string(paths[index]);
    targetSkinObj = Veltrix::ResourceManager::Instance().LoadPrefab(path);
    data = MeshOf(targetSkinObj.Get(), meshes[index]);
    // Returning here leaves the renderer with the mesh and bones it had, so the character stays
    // visible in its former look.
    if (!data) {
        engine::Log::Error("SkinManager: no mesh \"" + std::string(meshes[index]) + "\" in \"" + path + "\"", ToString());
        return;
    }
    engine::SkinnedMeshRenderer* own = mSKinMeshRender.Get();
    if (!own) return;
    std::vector<engine::Transform*> skeletonBones;
    for (const auto& b : bones) skeletonBones.push_back(b.Get());
    // Skin weights refer to bones by their position in the renderer's bone list, so the
    // character's bones must be put in the order of the template's list before its mesh can deform
    // correctly.
    own->SetBones(engine::SkinnedMeshRenderer::MatchBonesByName(data->bones(), skeletonBones));
    own->SetSharedMesh(data->sharedMesh());
}

std::shared_ptr<engine::Material> SkinManager::GetWorkerMat() {
    return mSKinMeshRender ? mSKinMeshRender->material() : nullptr;
}

void SkinManager::ShowTianFuPanel() {
    // The draw is from 1 to 100 inclusive, so 20 of 100 values take the advertisement branch. It
    // returns without paying; the coins then come from WatchSuccess.
    if (engine::Random::Shared().IntInclusive(1, 100) <= 20) {
        engine::Log::Info("插屏广告");
        RewardAds::Bound().ShowInterAd(this);
        return;
    }
    Veltrix::Actions::Run(TakeMasterCoins(*this));
}

// Goes through the same action as a direct tap, so its cooldown check applies here too.
void SkinManager::WatchSuccess(int) { Veltrix::Actions::Run(TakeMasterCoins(*this)); }

std::optional<Veltrix::Refusal> TakeMasterCoins::Check() const {
    // isStartTime being true means that the countdown is running and the coin is away.
    if (skin_.isStartTime) return Veltrix::Refusal::Silent(Veltrix::RefusalReason::Cooldown, "the coin is not back yet");
    return std::nullopt;
}

void TakeMasterCoins::Apply() {
    if (skin_.tapMoney) skin_.tapMoney->Play();
    DataManager* dm = DataManager::Instance();
    const Veltrix::MapData* map = dm ? dm->GetMapData() : nullptr;
    // Without map data the event is still sent, with an amount of 0.
    EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(map ? map->minGet : 0.0);
    if (skin_.money) skin_.money->SetActive(false);
    if (skin_.clickedBox) skin_.clickedBox->SetEnabled(false);
    // Starts the countdown in Update and makes Check refuse until it ends. The timer needs no
    // reset here, since it begins at 120 and Update restores that value after each round.
    skin_.isStartTime = true;
}

void SkinManager::Update() {
    if (!IsFactoryHead() || !isStartTime) return;
    nextTime -= engine::Time::deltaTime();
    // nextTime moves between 1 and 2, and a tick falls when it drops below 1: from the initial 1,
    // a frame of 0.02 s leaves 0.98, so timer goes to 119 and nextTime to 1.98. At most one tick
    // is taken per frame; after a long frame the remaining ticks follow on the next frames.
    if (nextTime < 1 && timer > 0) {
        timer -= 1;
        nextTime += 1;
    }
    if (timer <= 0) {
        timer = 120;
        isStartTime = false;
        if (money) money->SetActive(true);
        if (clickedBox) clickedBox->SetEnabled(true);
    }
}

void SkinManager::OnEnable() {
    // OnDisable tests the same condition, so aiName must be set before the component is enabled
    // and must not change while it is, or the listeners would not be added and removed in pairs.
    if (!IsFactoryHead()) return;
    auto& bus = EventManager::Instance();
    bus.AddListener<EventType::AI_ChangZhang_Skin_Change>(this, &SkinManager::OnSkinChange);
    bus.AddListener<EventType::AI_ChangZhang_Lv_Change>(this, &SkinManager::OnLvChange);
}

void SkinManager::OnDisable() {
    if (!IsFactoryHead()) return;
    auto& bus = EventManager::Instance();
    bus.RemoveListener<EventType::AI_ChangZhang_Skin_Change>(this, &SkinManager::OnSkinChange);
    bus.RemoveListener<EventType::AI_ChangZhang_Lv_Change>(this, &SkinManager::OnLvChange);
}

void SkinManager::OnSkinChange() {
    DataManager* dm = DataManager::Instance();
    const Veltrix::MapData* map = dm ? dm->GetMapData() : nullptr;
    ChangeDress(map ? static_cast<int>(map->changZhangSkin) : 1, false);
}

void SkinManager::OnLvChange() {
    if (!czParticle) return;
    // Stopped first because the effect may still be playing from an earlier level change.
    czParticle->Stop();
    czParticle->Play();
}
