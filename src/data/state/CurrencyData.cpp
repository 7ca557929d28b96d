/*
 * Reads and changes the balances directly in the shared record, so there is no second copy to keep
 * in step. Coins are stored as text and go through a big integer on each read and write, while
 * talent points and experience belong to the current map. A spend that the balance cannot cover
 * changes nothing and returns false. Coin, diamond and experience changes are announced by events;
 * writing the save file is left to others.
 */
#include "data/state/CurrencyData.h"

#include <algorithm>

#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/state/SystemData.h"
#include "engine/loop/Delay.h"
#include "engine/util/Log.h"
#include "engine/util/Numeric.h"

namespace Veltrix::Data {

using Veltrix::EventManager;
using Veltrix::EventType;

MapData* CurrencyData::Map() const {
    if (!systemData_) return nullptr;
    // Looked up on each call, so a change of curMapId takes effect at once.
    return systemData_->mapDataDic.get(systemData_->curMapId);
}

engine::BigInt CurrencyData::GetCoin() const {
    if (!systemData_) return engine::BigInt();
    if (auto coins = engine::BigInt::TryParse(systemData_->coinNum)) return *coins;
    // Text that does not parse is read as zero coins; the log gets its first 40 characters at
    // most.
    engine::Log::Error("coinNum is not a whole number: " + systemData_->coinNum.substr(0, 40));
    return engine::BigInt();
}

// Does not check for a record; AddCoin and MinusCoin do so before they call it.
void CurrencyData::SetCoin(const engine::BigInt& value) { systemData_->coinNum = value.ToString(); }

void CurrencyData::BroadcastCurrency(int kind, float waitTime) {
    // The balance has already changed at this point and waitTime holds back only the event. Kind 1
    // stands for coins, kind 2 for diamonds.
    if (waitTime == 0) {
        EventManager::Instance().Broadcast<EventType::UpdateCurrency>(kind);
        return;
    }
    // The display hears it later; nothing here dies before that.
    engine::Delay(static_cast<const CurrencyData*>(nullptr), waitTime,
                  [kind] { EventManager::Instance().Broadcast<EventType::UpdateCurrency>(kind); });
}

bool CurrencyData::AddCoin(const engine::BigInt& num, float waitTime) {
    if (!systemData_ || num.Sign() <= 0) return false;
    SetCoin(GetCoin() + num);
    BroadcastCurrency(1, waitTime);
    return true;
}

bool CurrencyData::MinusCoin(const engine::BigInt& num, float waitTime) {
    if (!systemData_ || num.Sign() <= 0) return false;
    const engine::BigInt coins = GetCoin();
    if (coins < num) return false;
    SetCoin(coins - num);
    BroadcastCurrency(1, waitTime);
    return true;
}

// An amount of 0 is refused here just as in MinusCoin, so a price of 0 never counts as affordable.
bool CurrencyData::IsSCoinEnough(const engine::BigInt& num) const { return num.Sign() > 0 && GetCoin() >= num; }

double CurrencyData::GetNowCoinNum() const { return GetCoin().ToDouble(); }

int CurrencyData::GetNowCoinNum2() const {
    // Limited to the int range: 5000000000 coins read as 2147483647.
    return static_cast<int>(std::clamp<int64_t>(GetCoin().ToInt64(), INT32_MIN, INT32_MAX));
}

engine::BigInt CurrencyData::Lerp(const engine::BigInt& a, const engine::BigInt& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t == 1.0f) return b;
    // The fraction becomes whole steps of 1/10000, so large amounts never pass through a float.
    // From 100 to 200 at t = 0.25 the steps are 2500, and (1000000 + 250000) / 10000 gives 125.
    const engine::BigInt steps(engine::TruncToInt(t * 10000.0f));
    return (a * engine::BigInt(10000) + (b - a) * steps) / engine::BigInt(10000);
}

bool CurrencyData::AddDia(int num, float waitTime) {
    if (!systemData_ || num <= 0) return false;
    systemData_->diaNum += num;
    BroadcastCurrency(2, waitTime);
    return true;
}

bool CurrencyData::MinusDia(int num, float waitTime) {
    if (!systemData_ || num <= 0 || systemData_->diaNum < num) return false;
    systemData_->diaNum -= num;
    BroadcastCurrency(2, waitTime);
    return true;
}

int CurrencyData::GetNowDiaNum() const { return systemData_ ? systemData_->diaNum : 0; }

bool CurrencyData::DiamondIsEnough(int cost) const {
    // A cost of 0 also takes the error path and returns false.
    if (cost > 0) return GetNowDiaNum() >= cost;
    engine::Log::Error("DiamondIsEnough Error传进来的钻石为负数");
    return false;
}

int CurrencyData::GetTianFuNum() const {
    const MapData* map = Map();
    return map ? map->tianFuNum : 0;
}

bool CurrencyData::CurTianFuIsEnoughForClick() const { return GetTianFuNum() > 0; }

bool CurrencyData::AddTianFuNum(int num) {
    if (num < 0) {
        engine::Log::Error("你要添加的天赋点数目小于0");
        return false;
    }
    MapData* map = Map();
    if (!map) return false;
    map->tianFuNum += num;
    return true;
}

bool CurrencyData::MinusTianFuNum(int num) {
    if (num < 0) {
        engine::Log::Error("你要消耗的天赋点数目小于0");
        return false;
    }
    MapData* map = Map();
    if (!map || map->tianFuNum < num) return false;
    map->tianFuNum = std::max(0, map->tianFuNum - num);
    return true;
}

bool CurrencyData::AddExp(double num) {
    if (num < 0) {
        engine::Log::Error("你要添加的经验数目小于0");
        return false;
    }
    MapData* map = Map();
    if (!map) return false;
    const double cap = ConfigManager::masterMaxLvExpNeed;
    // The cap is tested before the addition. With a cap of 100, 95 plus 10 is stored as 105; the
    // next call sets it back to 100 and returns false without an event.
    if (map->expNum >= cap) {
        map->expNum = cap;
        return false;
    }
    map->expNum += num;
    EventManager::Instance().Broadcast<EventType::UpdateExpSlider>();
    return true;
}

double CurrencyData::GetExp() const {
    const MapData* map = Map();
    return map ? map->expNum : 0;
}

bool CurrencyData::MinusExp(double num) {
    if (num < 0) {
        engine::Log::Error("你要消耗的经验数目小于0");
        return false;
    }
    MapData* map = Map();
    if (!map || num > map->expNum) return false;
    map->expNum = std::max(0.0, map->expNum - num);
    EventManager::Instance().Broadcast<EventType::UpdateExpSlider>();
    return true;
}

}  // namespace Veltrix::Data
