/*
 * Turns the current game state into the text of the statistics rows and swaps the coin bar out
 * while the page is up. A row's RefreshUI reads DataManager, picks a language text by count where
 * wording depends on it, and hands the finished string to SetContent. When the manager or the data
 * a row needs is absent, RefreshUI returns early and the row keeps its previous text. The rows
 * hold no figures of their own, so calling RefreshUI again is harmless.
 */
#include "panels/economy/StatisticsUI.h"

#include <string>

#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/TextIds.h"
#include "core/VoNumber.h"
#include "data/state/DataManager.h"
#include "engine/util/BigInt.h"
#include "panels/economy/EconomyViews.h"
#include "ui/UIManager.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;

namespace {

constexpr const char* kPerMinute = "/min";

// The amount goes through BigInt because the number formatter works on that type, not on double.
std::string Coins(double amount) { return VoNumber::serializeNumber(engine::BigInt::FromDouble(amount)); }

// Null both without a manager and with a manager that has no record yet, so callers need one test.
// The manager keeps ownership of the record.
Veltrix::SystemData* Record() {
    DataManager* dm = DataManager::Existing();
    return dm ? dm->systemData.get() : nullptr;
}

// The sentence for a count: its own text for a count of one, where English
// says "1 day" and not "1 days".
int CountedText(int count, int manyText, int oneText) { return count == 1 ? oneText : manyText; }

// A count and, when it is not 0, the sentence about its part; else the full
// stop of the player's language.
std::string CountAndPart(int whole, int wholeText, int wholeOneText, int part, int partText) {
    // Zero takes the many text. With whole 5 and part 2 the result is wholeText filled with 5,
    // then partText filled with 2; with part 0 the second piece is SentenceEnd. The part has no
    // text of its own for a count of one.
    std::string s = Extension::GetLanguage(CountedText(whole, wholeText, wholeOneText), whole);
    return s + Extension::GetLanguage(part != 0 ? partText : TextIds::SentenceEnd, part);
}

}  // namespace

// ---- the page ----

void StatisticsUI::OnAwake(const std::any&) { Extension::AddListeners(hideButton.Get(), this, &StatisticsUI::OnHide); }

void StatisticsUI::OnHide() { Veltrix::UI::UIManager::Hide<StatisticsUI>(); }

// The coin bar goes before the animation starts. The finish callback is moved on, so it must not
// be used here afterwards.
void StatisticsUI::AnimateIn(Veltrix::UI::Action finish) {
    Veltrix::UI::UIManager::Hide<CoinUI>();
    PlayChildAnimationsIn(std::move(finish));
}

// Mirrors AnimateIn: each closing brings back the coin bar that the opening hid, so the two must
// stay paired.
void StatisticsUI::AnimateOut(Veltrix::UI::Action finish) {
    Veltrix::UI::UIManager::Show<CoinUI>();
    PlayChildAnimationsOut(std::move(finish));
}

// ---- the rows ----

void StatisticsItemBaseUI::SetContent(const std::string& text) {
    // A row whose template assigns no content text is passed over.
    if (engine::ui::Text* t = contentText.Get()) t->SetText(text);
}

void IncomeItemUI::RefreshUI() {
    DataManager* dm = DataManager::Existing();
    if (!dm || !dm->GetMapData()) return;
    SetContent(Coins(dm->GetMapData()->minGet) + kPerMinute);
}

void StaffCostItemUI::RefreshUI() {
    DataManager* dm = DataManager::Existing();
    if (!dm || !dm->GetMapData()) return;
    // The minus is plain text put before the amount, so the cost is expected as a positive number.
    SetContent("-" + Coins(dm->GetStaffMoney()) + kPerMinute);
}

// Subscribing here and not in OnEnable lets the row hear garage changes while it is inactive too.
void CarCountItemUI::Awake() { EventManager::Instance().AddListener<EventType::RefreshCarGarage>(this, &CarCountItemUI::RefreshUI); }

// Must name the same event, object and method as Awake; otherwise the event manager would keep
// calling a destroyed row.
void CarCountItemUI::OnDestroy() {
    EventManager::Instance().RemoveListener<EventType::RefreshCarGarage>(this, &CarCountItemUI::RefreshUI);
}

void CarCountItemUI::RefreshUI() {
    DataManager* dm = DataManager::Existing();
    const Veltrix::MapData* map = dm ? dm->GetMapData() : nullptr;
    if (!map) return;
    SetContent(std::to_string(map->mCarSaveList.size()) + "/" + std::to_string(map->garage.maxCount));
}

void DayStatisticsUI::RefreshUI() {
    const Veltrix::SystemData* record = Record();
    if (!record) return;
    const int days = record->changZhangLoginDay;
    // The number picks the sentence as an int, then goes into it as a string, since it carries the
    // rich-text colour tag: 1 takes GarageDay, 7 takes GarageDays.
    SetContent(Extension::GetLanguage(CountedText(days, TextIds::GarageDays, TextIds::GarageDay),
                                      "<color=#41d841>" + std::to_string(days) + "</color>"));
}

void PartsStatisticsUI::RefreshUI() {
    DataManager* dm = DataManager::Existing();
    if (!dm || !dm->GetMapData()) return;
    // The table holds pointers to the row's own references, so each count stays next to the text
    // that shows it. A further kind needs a pair here and a field in the header.
    const std::pair<engine::Ref<engine::ui::Text>*, int> counts[] = {
        {&lunTaiText, dm->GetLunTaiNum()}, {&neiShiText, dm->GetNeiShiNum()}, {&yinQinText, dm->GetYinQinNum()},
        {&diPanText, dm->GetDiPanNum()},   {&teShuText, dm->GetTeShuNum()},
    };
    for (const auto& [text, count] : counts)
        if (engine::ui::Text* t = text->Get()) t->SetText(std::to_string(count));
    // The inherited content text gets a fixed sentence; the figures stand only in the five texts
    // above.
    SetContent(Extension::GetLanguage(TextIds::PartsCollected));
}

void RepairCarStatisticsUI::RefreshUI() {
    const Veltrix::SystemData* record = Record();
    if (!record) return;
    SetContent(CountAndPart(record->hadRepairedCarCount, TextIds::CarsRepaired, TextIds::CarRepaired,
                            record->hadRepairedPerfectCarCount, TextIds::CarsRepairedPerfectly));
}

void SaleCarStatisticsUI::RefreshUI() {
    const Veltrix::SystemData* record = Record();
    if (!record) return;
    const int cars = record->hadSaleCarCount, customers = record->customerReachCount;
    // Cars and customers each have a singular, which gives four sentences: 1 car and 3 customers
    // take CarSoldToCustomers, 0 and 0 take CarsSold. All four receive both numbers in the same
    // order, cars first.
    const int text = cars == 1 ? (customers == 1 ? TextIds::CarSoldToCustomer : TextIds::CarSoldToCustomers)
                               : (customers == 1 ? TextIds::CarsSoldToCustomer : TextIds::CarsSold);
    SetContent(Extension::GetLanguage(text, cars, customers));
}

void UnlockCarStatisticsUI::RefreshUI() {
    DataManager* dm = DataManager::Existing();
    // The map is tested although both counts are asked of the manager, so they are not asked for
    // before a map exists.
    if (!dm || !dm->GetMapData()) return;
    SetContent(CountAndPart(dm->GetUnlockCarNum(), TextIds::ModelsUnlocked, TextIds::ModelUnlocked,
                            dm->GetTeShuCarUnlockNum(), TextIds::SpecialModelsUnlocked));
}

void RegisterStatisticsRows() {
    engine::RegisterComponent<StatisticsItemBaseUI>();
    engine::RegisterComponent<IncomeItemUI>();
    engine::RegisterComponent<StaffCostItemUI>();
    engine::RegisterComponent<CarCountItemUI>();
    engine::RegisterComponent<DayStatisticsUI>();
    engine::RegisterComponent<PartsStatisticsUI>();
    engine::RegisterComponent<RepairCarStatisticsUI>();
    engine::RegisterComponent<SaleCarStatisticsUI>();
    engine::RegisterComponent<UnlockCarStatisticsUI>();
}
