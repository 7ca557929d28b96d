// The gallery's sample data, one line a view that needs any. A view without a
// line opens without data, as a panel the player opens from a button does.
#include <functional>
#include <map>

#include "Gallery.h"
#include "core/EventManager.h"
#include "core/LanguageText.h"
#include "core/EnumCache.h"
#include "core/Screens.h"
#include "core/TextIds.h"
#include "data/config/ConfigManager.h"
#include "data/state/CarSaveData.h"
#include "data/state/DataManager.h"
#include "data/state/MapData.h"
#include "data/state/SystemData.h"
#include "panels/economy/EconomyViews.h"
#include "panels/economy/MainPanelUIQ.h"
#include "panels/features/TuJian.h"
#include "panels/economy/WorkshopActions.h"
#include "ui/SampleViews.h"
#include "ui/TouchableSignEnum.h"
#include "ui/UIManager.h"

namespace secondgear::gallery {

namespace {

// A long text of the run's language, as the toasts show the game's messages.
std::string LongText() { return LanguageText::Get(TextIds::LoadingTips).value_or("?"); }

// The camera view a tap records: the garage seen from above.
PanelRecord Tap(int id, std::vector<int> infoList = {}) { return PanelRecord{id, 20, {0, 50, -42}, std::move(infoList)}; }

// The coin bar a little into the game: the master 6 exp into level 0 and two
// shop stars earned, so that the bars and the earned stars show.
Sample CoinBarUnderWay() {
    if (auto* dm = Veltrix::Data::DataManager::Instance(); dm && dm->GetMapData()) {
        dm->GetMapData()->starHaveNum = 2;
        dm->Currency().AddExp(6 - dm->Currency().GetExp());
        Veltrix::EventManager::Instance().Broadcast<Veltrix::EventType::UpdateStarSlider>();
    }
    return Sample{{}, 0.6};
}

// A box of the box table, as the market hands it to its pop-up.
const RowPakSpace::CardBoxConfigData* MarketBox(int id) {
    for (const auto& box : Veltrix::ConfigManager::Instance().GetCardBoxList())
        if (box.ID == id) return &box;
    return nullptr;
}

// A workshop some way in: two parts of every kind, one of each ordinary kind
// placed, so that the merge button shows.
Sample WorkshopSample() {
    auto* dm = Veltrix::Data::DataManager::Instance();
    if (!dm || !dm->GetMapData()) return Sample{};
    const Veltrix::ConfigManager& config = Veltrix::ConfigManager::Instance();
    for (int slot = 1; slot <= 4; ++slot)
        for (int quality = 1; quality <= 5; ++quality)
            if (const auto* part = config.GetCardByID(slot * 100 + quality))
                for (int copy = 0; copy < 2; ++copy) dm->SavePart(*part, false);
    // The slots show what is placed once the view is made.
    Veltrix::UI::UIManager::Show<CarMergePanelUIQ>();
    for (int id : {104, 203, 305, 402})
        if (const auto* part = config.GetCardByID(id)) Veltrix::Actions::Run(PlaceMergePart(*part));
    Veltrix::EventManager::Instance().Broadcast<Veltrix::EventType::Btn_Swicth2>(1);
    return Sample{};
}

// A failed merge of four parts of four qualities, drawn once the cards have turned to coins.
Sample MergeFailSample() {
    if (auto* dm = Veltrix::Data::DataManager::Instance()) dm->mergeCardList = {101, 202, 303, 404};
    return Sample{{}, 4.5};
}

using Make = std::function<Sample()>;

// The first model with a few parts to feed it: three kinds of the tyre slot.
Sample LvUpUnderWay() {
    auto* dm = Veltrix::Data::DataManager::Instance();
    const auto& config = Veltrix::ConfigManager::Instance();
    const RowPakSpace::CarConfigData* car = config.GetCarConfigDataById(1001);
    if (!dm || !dm->GetMapData() || !car) return Sample{};
    if (!dm->IsUnlockCar(*car)) dm->UnlockCar(*car);
    if (dm->GetAllHaveParts().empty())
        for (int id : {101, 101, 101, 102, 102, 103})
            if (const auto* part = config.GetCardByID(id)) dm->SavePart(*part, false);
    return Sample{std::any(car), {}};
}

// A tree with its first node bought: the bought, shut, buyable and locked looks.
Sample TalentTreeUnderWay() {
    if (auto* dm = Veltrix::Data::DataManager::Instance(); dm && dm->GetMapData() && dm->GetTianFuState(100102) == 1)
        dm->BuyTianFu(100102);
    return Sample{};
}

// A garage some days into the game, for the pop-ups that read the game state.
Veltrix::Data::DataManager& Played() {
    Veltrix::Data::DataManager& dm = *Veltrix::Data::DataManager::Instance();
    dm.GetMapData()->minGet = 4560;
    return dm;
}

// Back after two hours and a quarter: the warning that only 90 minutes count.
// Today's login reward is had, so that its window does not follow the pop-up
// over the next pictures.
Sample OfflineSample() {
    Veltrix::SystemData& record = *Played().systemData;
    record.offlineInterval = 2 * 3600 + 17 * 60 + 5;
    record.isGetLoginReward = true;
    return {};
}

// 45 minutes of double profit left, two rewards of the streak had.
Sample DoubleProfitSample() {
    Veltrix::SystemData& record = *Played().systemData;
    record.allDoubleTimeSec = 45 * 60;
    record.watchAds = 2;
    return {};
}

Sample StatisticsSample() {
    Veltrix::Data::DataManager& dm = Played();
    Veltrix::SystemData& record = *dm.systemData;
    record.changZhangLoginDay = 6;
    record.hadRepairedCarCount = 128;
    record.hadRepairedPerfectCarCount = 37;
    record.hadSaleCarCount = 112;
    record.customerReachCount = 131;
    if (dm.GetPartNum(1) == 0)
        for (const auto* part : Veltrix::ConfigManager::Instance().GetCardByCardType(1))
            for (int i = 0; i < 3; ++i) dm.SavePart(*part, false);
    return {};
}

// The main screen of a player some way in: a buy-in, wages and two sales in the
// ticker (opened), an hour of double profit left, the market and workshop
// buttons shown as the merge guide leaves them.
Sample MainScreen() {
    using Veltrix::HistoryType;
    if (auto* dm = Veltrix::Data::DataManager::Instance()) {
        dm->AddHistoryData(HistoryType::Shouche, 3200);
        dm->AddHistoryData(HistoryType::StaffSalary, 1500);
        dm->AddHistoryData(HistoryType::SellCar, 5400);
        dm->AddHistoryData(HistoryType::SellCar, 12800);
        if (dm->systemData) dm->systemData->allDoubleTimeSec = 3700;
        dm->ShowMarketBoxBtn();
        dm->ShowMergeBoxBtn();
    }
    if (auto* panel = Veltrix::UI::UIManager::GetView<MainPanelUIQ>()) panel->ShowHistory();
    return Sample{};
}

// A car of the first model of `level` with `score`, driven into the garage.
void GarageCar(Veltrix::Data::DataManager& dm, int level, int score) {
    for (const auto& row : Veltrix::ConfigManager::Instance().GetCarConfigDataAll()) {
        if (row.carLevel != level) continue;
        const auto& kinds = EnumCache<VoWork::AIEnum>::ValueCache();
        const auto kind = kinds.find(row.AIName);
        auto car = std::make_shared<Veltrix::CarSaveData>();
        car->id = row.ID;
        car->score = score;
        if (kind != kinds.end()) car->aiName = kind->second;
        dm.CarGarageInCar(car, false);
        return;
    }
}

// A group buyer come for the garage's three cars, as the game binds them; once
// per run, as the haggle's and the garage's pictures share the game.
void GroupBuyerCame(Veltrix::Data::DataManager& dm) {
    if (!dm.GetMapData()->mCarSellList.empty()) return;
    for (int score : {120, 150, 210}) GarageCar(dm, 1, score);
    dm.CacheTuanGouCar();
}

// A garage a little into the game, full as the intake leaves it: the group
// buyer's three cars, and cars of the next two levels come in after him, so
// that the list shows its order and looks.
Sample GarageSample() {
    Veltrix::Data::DataManager& dm = Played();
    GroupBuyerCame(dm);
    const auto& cars = dm.GetMapData()->mCarSaveList;
    for (const auto& [level, score] : {std::pair{2, 118}, std::pair{3, 236}})
        if (static_cast<int>(cars.size()) < dm.GetMapData()->garage.maxCount) GarageCar(dm, level, score);
    return {};
}

// The dialog of the garage's first car the group buyer does not hold.
Sample GarageCarSample() {
    GarageSample();
    for (const auto& car : Veltrix::Data::DataManager::Instance()->GetMapData()->mCarSaveList)
        if (!car->isBindTuanGou) return Sample{std::any(car), {}};
    return {};
}

// The collection of a player some way in: the first model at level 2, so that
// the second is ready to unlock and the rest stay locked.
Sample CollectionSample() {
    Veltrix::Data::DataManager& dm = Played();
    if (const auto* car = Veltrix::ConfigManager::Instance().GetCarConfigDataById(1001)) {
        if (!dm.IsUnlockCar(*car)) dm.UnlockCar(*car);
        if (dm.GetCurCarLevel(car->ID) < 2) dm.SaveCarData(*car, 1);
    }
    return {};
}

// The second model's pop-up in that collection: its requirement met, its price on the pay button.
Sample CollectionPopupSample() {
    CollectionSample();
    const auto* car = Veltrix::ConfigManager::Instance().GetCarConfigDataById(1002);
    const CarPanelInfo info = car ? CollectionRules::PanelInfo(*car) : CarPanelInfo{};
    return Sample{std::any(info), {}};
}

// A group buyer holding three of the garage's cars, his opening line typed.
Sample HaggleSample() {
    GroupBuyerCame(Played());
    return Sample{{}, 2.5};
}

const std::map<std::string, Make, std::less<>>& Samples() {
    static const std::map<std::string, Make, std::less<>> samples = {
        // The toasts rise for a second and are gone: drawn half way.
        {"BlackToastView", [] { return Sample{TouchableSignEnum::LaJi, 0.5}; }},
        {"BlackToastViewQ", [] { return Sample{LongText(), 0.5}; }},
        {"BlackToastViewQ2", [] { return Sample{LongText(), {}}; }},
        {"TestView01", [] { return Sample{TestView01Data{LongText(), {0.1f, 0.5f, 0.1f, 1}}, {}}; }},
        // The first repair room, its room entry selected; a room and a building for sale.
        {"RepairUI", [] { return Sample{Tap(0, {100201, 0}), {}}; }},
        {"BuildRoomPanelUIQ", [] { return Sample{Tap(100301), {}}; }},
        {"BuildBuildingPanelUIQ", [] { return Sample{Tap(1003), {}}; }},
        {"CoinUI", CoinBarUnderWay},
        {"OfflineRevenueUI", OfflineSample},
        {"DoubleProfitUI", DoubleProfitSample},
        {"StatisticsUI", StatisticsSample},
        // The coin offer; the coins when short at an income of 1234.56 a minute.
        {"PopupPanelUIQ", [] { return Sample{Veltrix::ConfigManager::Instance().GetPopADConfigByID(1), {}}; }},
        {"AdMoneyPanel",
         [] {
             if (auto* map = Veltrix::Data::DataManager::Instance()->GetMapData()) map->minGet = 1234.56;
             return Sample{};
         }},
        // The purchase page of the middle box.
        {"PartMarketBuyPanelUIQ", [] { return Sample{std::any(MarketBox(2)), {}}; }},
        {"MainPanelUIQ", MainScreen},
        {"TianFuPanekUIQ", TalentTreeUnderWay},
        {"MergeLvupPopupPanelUIQ", LvUpUnderWay},
        {"GarageUI", GarageSample},
        {"GarageCarDialog", GarageCarSample},
        {"ScaleCarGarageUI", GarageSample},
        {"TuJianPanelUIQ", CollectionSample},
        {"TuJianPopupPanelUIQ", CollectionPopupSample},
        // The visitors: a haggle under way, a rich visitor's gift, the NPC's offer.
        {"BargainPanelUIQ", HaggleSample},
        {"TuHaoPopupPanelUIQ", [] { Played(); return Sample{}; }},
        {"NpcEventPanel", [] { Played(); return Sample{std::any(1), {}}; }},
        {"CarMergePanelUIQ", WorkshopSample},
        {"MergeSuccessPanel", [] { return Sample{std::any(Veltrix::ConfigManager::Instance().GetCarConfigDataById(1005)), {}}; }},
        {"MergeFailPanelUIQ", MergeFailSample},
        // The login tab on the third day: two days claimed, today's still open.
        {"RewardUI",
         [] {
             Veltrix::SystemData& record = *Played().systemData;
             record.getLoginRewardDays = 2;
             record.isGetLoginReward = false;
             return Sample{};
         }},
    };
    return samples;
}

}  // namespace

Sample SampleOf(std::string_view view) {
    const auto& samples = Samples();
    const auto it = samples.find(view);
    return it == samples.end() ? Sample{} : it->second();
}

}  // namespace secondgear::gallery
