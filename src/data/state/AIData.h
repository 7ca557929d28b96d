/*
 * Shares ownership of the record and answers questions about agents; the answers with a body here
 * do not read it.
 */
#pragma once
// View of the agents' speed ratios.
#include <memory>

namespace Veltrix {
// A forward declaration is enough, since shared_ptr can be held and copied without the full type.
struct SystemData;
}

namespace Veltrix::Data {

class AIData {
public:
    explicit AIData(std::shared_ptr<SystemData> systemData) : systemData_(std::move(systemData)) {}

    float GetSpeedRatio() const;
    float GetRepairSpeedRatio() const;
    // A beishu of 2 gives 30, whatever the building.
    float GetRenLiuLiang(int buildingid, float beishu) const { return 60.0f / beishu; }
    int GetPopADBusPeopleNum() const { return 1; }
    const char* GetNextRoomNameByBarID(int) const { return nullptr; }
    float GetCDTime(int) const { return 0; }
    float GetMoney(int) const { return 0; }
    float GetAlcohol(int) const { return 0; }
    float GetMotion(int) const { return 0; }
    float TestGetCoinDeactive(int) const { return 0; }

private:
    std::shared_ptr<SystemData> systemData_;  // kept, not used
};

}  // namespace Veltrix::Data
