#pragma once
// Where the configuration reaches the layers above it (the game state and the
// save service): three seams, bound at start-up by the layers that implement
// them. And the one seam the configuration implements for the layer below.
#include <string_view>

#include "data/config/Rows.h"
#include "engine/util/RunContext.h"

namespace secondgear {
class Game;
}

namespace Veltrix {

// What the configuration asks the game state (DataManager).
class GameStateQueries {
public:
    static constexpr std::string_view kTypeName = "GameStateQueries";
    virtual ~GameStateQueries() = default;

    // DataManager::CurLanguage, as its value (0 English ... 4 Japanese).
    virtual int CurLanguage() = 0;
    // The record's curMapId.
    virtual int CurMapId() = 0;
    // DataManager::IsUnlockCar of the model.
    virtual bool IsUnlockCar(int carId) = 0;
};

// The grants of the login and online-time rewards, given the chosen row (the game state).
class RewardGrants {
public:
    static constexpr std::string_view kTypeName = "RewardGrants";
    virtual ~RewardGrants() = default;

    virtual void GrantLoginReward(const RowPakSpace::LoginConfigData& row, int multiple) = 0;
    virtual void GrantOnlineReward(const RowPakSpace::OnLineRewardConfigData& row) = 0;
};

// The analytics reports of the save service (RecordManager), which passes them
// to the native bridge. They carry no game effect.
class Analytics {
public:
    static constexpr std::string_view kTypeName = "Analytics";
    virtual ~Analytics() = default;

    virtual void SendBuildingEvent(int buildingId) = 0;
    virtual void SendRoomBuildEvent(int roomId, int count) = 0;
    // The reports over the current map's record.
    virtual void SendCarPuTongNumEvent() = 0;
    virtual void SendCalAllLevelEvent() = 0;
    virtual void SendChangZhangLVEvent() = 0;
    virtual void SendTaskEvent() = 0;
};

// Binds what the configuration implements: the localized texts (LanguageText).
void BindConfigurationSeams(secondgear::Game& game);

}  // namespace Veltrix
