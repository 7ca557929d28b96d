/*
 * Runs the two pop-ups that sell a missing building or room. OnShow takes the PanelRecord, finds
 * the config row and passes its fields to ShowTarget, which fills the shared widgets and stores
 * the price. From then on OnUpdate compares that price with the player's coins and swaps the two
 * buy buttons. A purchase goes through BuyBuilding or BuyRoom with a callback that hides the
 * panel, and HidePanel sends the camera back to the view kept from the record.
 */
#include "panels/features/BuildPanels.h"

#include <algorithm>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/GameActions.h"
#include "core/ResourceManager.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "world/PlayerActions.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::UI::UIManager;

namespace {
constexpr int kOpenSound = 101, kCloseSound = 102;
constexpr int kCoinsShortText = 260044;
}  // namespace

void RegisterBuildWidgets() { engine::RegisterComponent<BuildingPropertyIconItem>(); }

void BuildPanelBase::OnAwake(const std::any&) {
    // The icons are gathered once and kept as raw pointers, so they must live as long as the
    // panel. A second call would add them, and the listeners below, again.
    if (engine::GameObject* row = propertyRow.Get())
        for (auto* icon : row->GetComponentsInChildren<BuildingPropertyIconItem>(true)) propertyList.push_back(icon);
    if (btnBack) btnBack->onClick.AddListener(this, &BuildPanelBase::Btn_Back_Click);
    if (btnBuy) btnBuy->onClick.AddListener(this, &BuildPanelBase::Btn_Buy_Click);
    if (btnBuyNo) btnBuyNo->onClick.AddListener(this, &BuildPanelBase::Btn_BuyNo_Click);
}

void BuildPanelBase::ShowTarget(int price, int titleId, int desId, const std::string& picture,
                                const std::vector<int>& properties) {
    // Sets both states, so icons left from an earlier target are switched off. Properties {1, 3}
    // show the icons with itemID 1 and 3 and hide one with 2.
    for (BuildingPropertyIconItem* icon : propertyList)
        icon->Init(std::find(properties.begin(), properties.end(), icon->itemID) != properties.end());
    DorvTool::PlaySound(kOpenSound);
    price_ = price;
    costmoney = engine::BigInt(price);
    const std::string cost = VoNumber::serializeNumber(costmoney);
    // Both buttons carry the price, since CheckCoinIsEnough leaves just one of them active.
    if (txtCost2) txtCost2->SetText(cost);
    if (txtCost1) txtCost1->SetText(cost);
    if (txtTitle) txtTitle->SetText(Extension::GetLanguage(titleId));
    if (txtDes) txtDes->SetText(Extension::GetLanguage(desId));
    if (engine::ui::Image* img = imgIcon.Get()) {
        img->sprite = Veltrix::ResourceManager::Instance().LoadSprite("buildRoomBuildingPic/" + picture);
        if (!img->sprite) engine::Log::Error("图片没有找见");
    }
    // Needs price_ from above; it sets the right button at once, without waiting for the next
    // update.
    CheckCoinIsEnough();
}

void BuildPanelBase::CheckCoinIsEnough() {
    const double coins = Veltrix::Data::DataManager::Instance()->Currency().GetNowCoinNum();
    // An exact match is enough: at a price of 500, 500 coins show btnBuy and 499 show btnBuyNo.
    const bool enough = price_ <= coins;
    if (btnBuy) btnBuy->gameObject()->SetActive(enough);
    if (btnBuyNo) btnBuyNo->gameObject()->SetActive(!enough);
}

void BuildPanelBase::Btn_BuyNo_Click() {
    DorvTool::ShowTipBar(Veltrix::ConfigManager::Instance().GetCurLan(kCoinsShortText).value_or(""));
}

// ---- a building ----

void BuildBuildingPanelUIQ::OnShow(const std::any& data) {
    // The pointer form of any_cast gives null for an empty or different value instead of throwing,
    // so a wrong argument ends in the warning below.
    const auto* record = std::any_cast<PanelRecord>(&data);
    dataC = record ? Veltrix::ConfigManager::Instance().GetBuild(record->id) : nullptr;
    if (!dataC) {
        engine::Log::Warning("BuildBuildingPanelUIQ: no building to build");
        return;
    }
    camBuildInFo = *record;
    ShowTarget(dataC->costMoney, dataC->titleID, dataC->desID, dataC->picName, dataC->propertyArr);
}

void BuildBuildingPanelUIQ::Btn_Buy_Click() {
    // Ignores clicks without a target and while the panel is hidden or still animating, so a click
    // during the closing animation does not start another purchase.
    if (!dataC || !IsVisible() || IsAnimating()) return;
    // The callback holds a Ref and tests it, because the panel may be gone by the time it runs.
    engine::Ref<BuildBuildingPanelUIQ> self(this);
    Veltrix::Actions::Run(BuyBuilding(dataC->ID, [self] {
        if (auto* v = self.Get()) v->HidePanel();
    }));
}

void BuildBuildingPanelUIQ::HidePanel() {
    EventManager::Instance().Broadcast<EventType::G_FocusBackToBuilding>(camBuildInFo.zoom, camBuildInFo.pos);
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<BuildBuildingPanelUIQ, PopupPanelLayer>();
}

void BuildBuildingPanelUIQ::AnimateIn(Veltrix::UI::Action finish) {
    // The panel's own finish runs first, so the guide hears of the pop-up after the opening is
    // complete. The room pop-up keeps the base AnimateIn and sends no such event.
    PlayChildAnimationsIn([finish = std::move(finish)] {
        if (finish) finish();
        EventManager::Instance().Broadcast<EventType::VoGuide_UIAnimationFinish>();
    });
}

// ---- a room ----

void BuildRoomPanelUIQ::OnShow(const std::any& data) {
    const auto* record = std::any_cast<PanelRecord>(&data);
    // Same path as for a building, but the price comes from costBuy and the picture from
    // roomBuildPicName.
    dataC = record ? Veltrix::ConfigManager::Instance().GetRoom(record->id) : nullptr;
    if (!dataC) {
        engine::Log::Warning("BuildRoomPanelUIQ: no room to build");
        return;
    }
    camRoomInFo = *record;
    ShowTarget(dataC->costBuy, dataC->titleID, dataC->desID, dataC->roomBuildPicName, dataC->propertyArr);
}

void BuildRoomPanelUIQ::Btn_Buy_Click() {
    if (!dataC || !IsVisible() || IsAnimating()) return;
    engine::Ref<BuildRoomPanelUIQ> self(this);
    Veltrix::Actions::Run(BuyRoom(dataC->ID, [self] {
        if (auto* v = self.Get()) v->HidePanel();
    }));
}

void BuildRoomPanelUIQ::HidePanel() {
    EventManager::Instance().Broadcast<EventType::G_FocusBackToRoom>(camRoomInFo.zoom, camRoomInFo.pos);
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<BuildRoomPanelUIQ, PopupPanelLayer>();
}
