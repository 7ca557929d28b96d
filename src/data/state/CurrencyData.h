#pragma once
// View of the record's currencies: coins, diamonds, master experience and the
// talent points of the current map.
#include <memory>

#include "engine/util/BigInt.h"

namespace Veltrix {
struct SystemData;
struct MapData;
}  // namespace Veltrix

namespace Veltrix::Data {

class CurrencyData {
public:
    explicit CurrencyData(std::shared_ptr<SystemData> systemData) : systemData_(std::move(systemData)) {}

    // Coins. Adding or taking an amount of 0 or less does nothing and reports false.
    bool AddCoin(const engine::BigInt& num, float waitTime = 0);
    bool MinusCoin(const engine::BigInt& num, float waitTime = 0);
    bool IsSCoinEnough(const engine::BigInt& num) const;
    double GetNowCoinNum() const;
    int GetNowCoinNum2() const;
    engine::BigInt GetCoin() const;
    static engine::BigInt Lerp(const engine::BigInt& a, const engine::BigInt& b, float t);

    // Diamonds.
    bool AddDia(int num, float waitTime = 0);
    bool MinusDia(int num, float waitTime = 0);
    int GetNowDiaNum() const;
    bool DiamondIsEnough(int cost) const;

    // Talent points of the current map. A negative amount changes nothing.
    int GetTianFuNum() const;
    bool CurTianFuIsEnoughForClick() const;
    bool AddTianFuNum(int num);
    bool MinusTianFuNum(int num);

    // Master experience. A negative amount changes nothing.
    bool AddExp(double num);
    double GetExp() const;
    bool MinusExp(double num);

    // Fixed answers kept for their callers.
    void AddSliderStarForBuilding(int /*buildId*/, int /*count*/) {}
    int GetBuildingStarLevel() const { return 0; }
    bool BigStarIsFull() const { return false; }
    bool BigStarIsFullByBuildID(int) const { return false; }
    int GetActivePlusDeactiveCoin() const { return 1; }

private:
    MapData* Map() const;
    void SetCoin(const engine::BigInt& value);
    static void BroadcastCurrency(int kind, float waitTime);

    std::shared_ptr<SystemData> systemData_;
};

}  // namespace Veltrix::Data
