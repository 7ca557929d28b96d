#pragma once
// The scene item manager: turns the saved game state into the garage and keeps
// the garage in step with it. At load it applies the saved level of every
// building, room and item (models, tap areas, decorations), registers the
// pooled scene effects, starts the garage music and opens the gates; later it
// applies one building's or room's level again, highlights the item selected
// in the equipment panel, plays pooled effects anywhere in the scene, finds the
// scene components by id, focuses the camera, and keeps the slots of dropped
// part cards.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "core/VoSingletonMono.h"
#include "data/config/Rows.h"
#include "engine/io/Assets.h"
#include "engine/loop/Routine.h"
#include "engine/render/Renderer.h"
#include "engine/util/OrderedMap.h"
#include "world/SceneObjects.h"

class SceneItemManager : public VoWork::VoSingletonMono<SceneItemManager> {
public:
    static constexpr std::string_view kTypeName = "SceneItemManager";
    static void Describe(engine::Schema& s);

    enum class BGMType : int {
        Scene = 1000, Bar1 = 1001, Bar2 = 1002, Bar3 = 1003, MiniGame1 = 2001, MiniGame2 = 2002, MiniGame3 = 2003,
        MuShaLin = 4001, SpeedUp = 4002,
    };

    // ---- editor fields
    engine::Ref<engine::RectTransform> itemSignRoot, npcSignRoot, sceneSignCanvas;
    engine::Ref<engine::GameObject> itemSignPrefab, npcSignPrefab, carPartPrefab;
    std::vector<engine::Ref<engine::Transform>> carPartTargetList;
    engine::Ref<engine::Transform> sceneFocusParent;
    engine::MaterialPtr greenLvItemMaterial;
    std::vector<engine::MaterialPtr> materials;
    engine::Ref<engine::GameObject> yanWuPrefab, lvUpPrefab, perfectPrefab, carUnlockEffectPrefab;

    // ---- state
    engine::Ref<Building> curSelectBuilding;
    engine::Ref<Item> curSelectItem;
    bool sceneBoxCanClick = false;
    bool gameInitIsOk = false;
    int CurUnlockCarId = 1001;

    // The shader float the level-up pulse drives.
    static inline const std::string XZ = "_XZ";
    // Pool names, read by the simulation to play the same effects.
    const std::string YanWuEffect = "YanWu";
    const std::string LvUpEffect = "LvUp";
    const std::string PerfectEffect = "Perfect";
    const std::string CarPartEffect = "CarPartEffect";
    const std::string CarUnlockEffect = "CarUnlockEffect";
    const std::string itemSign = "ItemSign";
    const std::string npcSign = "NpcSign";

    // ---- start-up and level rules
    void LoadSceneInit(Veltrix::Action callBack);
    void UpdateBuildingState(int buildingId);
    void LoadRoomInBuildingInit(int buildingId);
    void UpdateRoomState(int id);
    void LoadItemInRoomInit(int roomId);
    void EnableItemTrigger(int id, bool isOn);
    void LvUpEffectInit();
    void MusicInit();
    void SceneAnimatorInit();

    // ---- lookups (each scans the rows afresh)
    Building* GetBuildingById(int buildingId);
    Room* GetRoomById(int roomId);
    Item* GetItemById(int itemId);

    // ---- selection highlight
    void ShowSelectEffect(int id, int curLv);
    void HideSelectEffect(int id, int lv);
    void Blink(const std::vector<std::shared_ptr<engine::Material>>& mats);
    void StopBlink(engine::Renderer* renderer);
    void Green(engine::Renderer* renderer);
    bool IsLvUpMaterial(const std::vector<engine::MaterialPtr>& mats) const;
    std::vector<engine::MaterialPtr> GetLvUpMaterialByName(const std::vector<std::string>& names) const;
    bool isBlinking() const { return _isBlink; }
    bool isGreenBlinking() const { return _isGreenBlink; }
    // The manager's own copy of the green material.
    const std::shared_ptr<engine::Material>& greenMaterial() const { return green_; }

    // ---- effects, music, focus
    void PlaySceneEffect(const std::string& effectName, engine::Vector3 pos, engine::Vector3 dir, engine::Vector3 scale,
                         Veltrix::Action delayAction = {});
    engine::Routine RecycleParticle(engine::Ref<engine::GameObject> particle, float startDelay, float endDelay,
                                    Veltrix::Action delayAction);
    void PlayBGM(BGMType bgmType, float volume);
    void FocusRoomAnyWhere(int roomId, Veltrix::Action callBack);
    void FocusBuildingAnyWhere(int buildingId, Veltrix::Action callBack);
    void SelectItemAnyWhere(int itemId, Veltrix::Action callback);
    void FocusAdObjectAnyWhere(Veltrix::EventType eventType, int index, Veltrix::Action callback);
    void ShowCarPartEffect(const RowPakSpace::CardConfigData* data);
    engine::Transform* GetCarPartTargetTransform();
    void NewCarCreateFocus(int carId);
    void ShowUnlockEffect(engine::Transform* parent, Veltrix::Action action);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool _isBlink = false;
    bool _isGreenBlink = false;
    std::shared_ptr<engine::Material> green_;
    std::vector<std::shared_ptr<engine::Material>> _blinkMaterials;
    engine::OrderedMap<std::string, engine::MaterialPtr> _lvUpMaterialDic;
};

// Binds the sound code's SceneAudio seam to the run's scene item manager: its
// background music, and its start-up being done; no music and not ready before
// the run has one.
void BindSceneAudio(secondgear::Game& game);
