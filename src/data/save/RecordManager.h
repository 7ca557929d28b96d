#pragma once
// The save-record service: reads the player's record at start-up (a new game
// where needed), mends and migrates it, hands it to the game state, and performs
// every save. It also carries the analytics reports, which go to the native
// bridge (the NativeBridge seam).
//
// A record of an older layout is brought up to date as it is read
// (RecordLayout.h). A record that cannot be read is never replaced: LoadSystemRecord lets the save
// file's error through before anything is written, so the start-up can stop and
// the file stays as it was. A record that reads is copied to the file's backup
// ("<name>.bak") before the first write of the run.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "data/state/SystemData.h"

namespace RowPakSpace {
struct CarConfigData;
}

namespace Veltrix {

class RecordManager : public Singleton<RecordManager> {
public:
    static constexpr std::string_view kTypeName = "Veltrix.RecordManager";
    static constexpr std::string_view SaveKey = "ZtRecord";

    // The start-up load; the save file must have been selected (VoSave::InitRecord).
    // With startNewGame the stored record (which must still read) is kept in the
    // backup and a new game replaces it. Throws engine::SaveFileError when the
    // record cannot be read; nothing has been written then.
    std::shared_ptr<SystemData> LoadSystemRecord(bool startNewGame = false);
    // Builds a new game from the tables of map 1 and saves it.
    void CreateSystemData();
    // Writes the whole record; nothing before a record exists. A failed write is
    // logged and kept in LastSaveError; the file keeps its last good content.
    bool SaveSystemRecord();
    void ForOldUser();
    void SaveCarData(const RowPakSpace::CarConfigData& car, int amount);
    void InitBargainDialog();
    bool IsRoomUnlocked(int roomId);

    const std::shared_ptr<SystemData>& systemData() const { return _systemData; }
    int SaveCount() const { return saveCount_; }
    const std::optional<std::string>& LastSaveError() const { return lastSaveError_; }

    // ---- analytics ----
    void SendRoomBuildEvent(int roomID, int num);
    void SendCarPuTongNumEvent(const MapData& map);
    void SendCarTeShuNumEvent(const MapData& map);
    void SendCalAllLevelEvent(const MapData& map);
    void SendChangZhangLVEvent();
    void SendTaskEvent();
    void SendCardBoxEvent(int typeNum);
    void SendGuidEvent(int guidID);
    void SendBuildingEvent(int) {}
    void SendWuPinLevelEvent() {}
    void SendCarPinZhiEvent() {}
    void SendCarLevelEvent() {}
    void SendTianFuEvent() {}
    void PostBar2SeverInit() {}

private:
    static void Report(const std::string& id, const std::string& name, const std::string& value);
    void HandOver();
    // A failed merge left unconfirmed by a quit is settled as its confirm would
    // have: each part refunded at today's income, the one the reborn talent
    // saves (drawn now) back in the inventory, then one save.
    void SettlePendingMerge();

    std::shared_ptr<SystemData> _systemData;
    MapData* _mapData = nullptr;  // the current map, as of the load
    int saveCount_ = 0;
    std::optional<std::string> lastSaveError_;
};

}  // namespace Veltrix
