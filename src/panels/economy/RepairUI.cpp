/*
 * Runs the room upgrade panel: a list of item tiles, the details of the selected one and a button
 * that levels it. OnShow takes a PanelRecord, builds a tile for each item of the room and picks
 * one; a tile click moves the selection and LevelUpClick runs the LevelItem action. The display is
 * redrawn from the RepairItemInfo records, which the tiles point to but do not own.
 * currentRepairItem points at one of the tiles in repairItems, so the two are cleared together,
 * and OnDisable undoes what OnShow set up.
 */
#include "panels/economy/RepairUI.h"

#include <cmath>
#include <cstdio>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/GameActions.h"
#include "core/ResourceManager.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/config/RepairConstant.h"
#include "data/save/EventManagerQ.h"
#include "data/state/DataManager.h"
#include "data/state/RepairMathHelper.h"
#include "engine/loop/Delay.h"
#include "engine/object/World.h"
#include "engine/util/BigInt.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "world/PlayerActions.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::RepairItemInfo;
using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;
using RowPakSpace::GoodsTypeEnum;

namespace {
constexpr int kCloseSound = 102;
constexpr int kTileSound = 110;
constexpr int kBuyText = 240031, kLevelUpText = 240032, kMinuteText = 260007;
constexpr float kSliderFlash = 0.5f;
constexpr float kShortAlpha = 0.7f;
// Strength of a room icon whose flag is false; a true flag draws it fully.
constexpr float kUnlitAlpha = 0.2f;

// A decimal in its shortest form: "12.3", "5", "0.25".
std::string Shortest(double v) {
    char buf[32];
    // Ten significant digits hide binary noise, so 12.3 does not come out as 12.300000000000001,
    // and %g drops trailing zeros.
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}
// A share as the boxes show it: rounded to 3 decimals, in percent.
std::string Percent(double share) { return Shortest(std::round(share * 1000) / 10) + "%"; }
// Seconds rounded to one decimal.
std::string Seconds(double s) { return Shortest(std::round(s * 10) / 10) + "s"; }

void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
    if (engine::ui::Text* x = t.Get()) x->SetText(s);
}
// The config row decides when there is one; before Init has found it, the item record answers.
// With neither, the tile counts as not staff.
bool IsStaff(const RepairItemUI& tile) {
    return tile.wupinConfigData ? tile.wupinConfigData->isWokrer : tile.repairItemInfo && tile.repairItemInfo->isWokrer;
}
}  // namespace

// Registers the component types that BuildTiles, UpdateIcons and OnAwake look up on their objects.
void RegisterRepairWidgets() {
    engine::RegisterComponent<RepairIcon>();
    engine::RegisterComponent<RepairAdditionIcon>();
    engine::RegisterComponent<RepairItemUI>();
}

// ---- RepairItemUI ----

void RepairItemUI::Init() {
    // repairItemInfo must be set before this call, as BuildTiles does; without it the tile stays
    // as the template left it.
    if (!repairItemInfo) return;
    const auto& config = Veltrix::ConfigManager::Instance();
    // The cost row depends on the grade as well as the id, which is why DataRefresh fetches it
    // again after a level-up.
    wuPinCostData = &config.GetWuPinConst(repairItemInfo->ID, repairItemInfo->grade);
    wupinConfigData = config.GetWuPin(repairItemInfo->ID);
    if (engine::ui::Image* i = icon.Get(); i && wupinConfigData)
        i->sprite = Veltrix::ResourceManager::Instance().LoadSprite(wupinConfigData->iconName);
    UIRefresh();
}

bool RepairItemUI::Affordable() const {
    // A price of zero or less counts as not affordable, so such an item never shows as ready to
    // buy or level.
    if (!repairItemInfo || repairItemInfo->levelUpMoney <= 0) return false;
    return DataManager::Instance()->Currency().IsSCoinEnough(engine::BigInt(repairItemInfo->levelUpMoney));
}

void RepairItemUI::UIRefresh() {
    if (!repairItemInfo) return;
    const bool affordable = Affordable();
    engine::ui::Image* bg = backGround.Get();
    engine::ui::Image* pic = icon.Get();
    // Each branch switches off the other one's two markers, so exactly one of the four is lit: can
    // level, cannot level, can buy or cannot buy.
    if (repairItemInfo->level > 0) {
        SetActive(doNotHave, false);
        SetActive(doNotHaveDoNotLevelUp, false);
        SetText(currentLevelText, std::to_string(repairItemInfo->level));
        // Clears the grey that the other branch put on while the item was not owned.
        if (pic) pic->material = nullptr;
        if (bg) bg->SetColor(isSelect ? RepairConstant::SELECT_COLOR : RepairConstant::NOT_SELECT_COLOR);
        // At the top level the tile shows the cannot-level marker, however many coins there are.
        const bool up = affordable && repairItemInfo->level != RepairConstant::MAX_LEVEL;
        SetActive(canLevelUp, up);
        SetActive(canNotLevelUp, !up);
    } else {
        SetActive(canLevelUp, false);
        SetActive(canNotLevelUp, false);
        SetText(currentLevelText, "0");
        if (pic)
            if (EventManagerQ* q = EventManagerQ::Instance()) pic->material = q->cardGray;
        SetActive(doNotHave, affordable);
        SetActive(doNotHaveDoNotLevelUp, !affordable);
        if (bg) bg->SetColor(isSelect ? RepairConstant::SELECT_COLOR : RepairConstant::NOT_BUY_COLOR);
    }
}

// Brings the tile up to date after a level-up: first the cost row for the present grade, then the
// figures that RepairMathHelper keeps in the record. It draws nothing, so UIRefresh has to follow.
void RepairItemUI::DataRefresh() {
    if (!repairItemInfo) return;
    wuPinCostData = &Veltrix::ConfigManager::Instance().GetWuPinConst(repairItemInfo->ID, repairItemInfo->grade);
    RepairMathHelper::Instance()->DataRefresh(*repairItemInfo);
}

// ---- RepairUI ----

void RepairUI::DescribeBindings(Veltrix::ViewBindings<RepairUI>& b) {
    // Two fields share the path levelUpButton because they bind two components of that object: the
    // button itself and the CanvasGroup that dims it.
    b.Path("hideButton", &RepairUI::hideButton)
        .Path("Panel/TitleBar/Title", &RepairUI::roomTitle)
        .Path("levelUpButton", &RepairUI::alphyList)
        .Path("levelUpButton", &RepairUI::levelUpButton)
        .Path("levelUpButton/levelUpButtonText", &RepairUI::levelUpButtonText)
        .Path("levelUpButton/costMoneyText", &RepairUI::costMoneyText)
        .Path("levelUpButton/btnEffectObj", &RepairUI::btnEffectObj)
        .Path("Panel/Body/maxLevelObj", &RepairUI::maxLevelObj)
        .Path("Panel/Body/selectImage", &RepairUI::selectImage)
        .Path("Panel/Body/selectImage/processBar", &RepairUI::processBar)
        .Path("Panel/Body/titleText", &RepairUI::titleText)
        .Path("Panel/Body/detailedIntroductionText", &RepairUI::detailedIntroductionText)
        .Path("Panel/Body/currentLevelSlider", &RepairUI::currentLevelSlider)
        .Path("Panel/Body/currentLevelSlider/sliderEF", &RepairUI::sliderEF)
        .Path("Panel/Body/currentRepairLevelText", &RepairUI::currentRepairLevelText)
        .Path("Panel/Body/additions", &RepairUI::additions)
        .Path("Panel/Body/repairItemParent/Viewport/Content", &RepairUI::repairItemParent)
        .Path("Panel/Body/icons", &RepairUI::icons)
        .Path("Panel/Body/allLevelSlider", &RepairUI::allLevelSlider)
        .Path("Panel/Body/allLevelPercentText", &RepairUI::allLevelPercentText)
        .Path("Panel/Body/allMoneyProfitText", &RepairUI::allMoneyProfitText)
        .Path("Panel/Body/tipButton", &RepairUI::tipButton)
        .Path("Templates/RepairItemUI", &RepairUI::repairItemTemplate);
}

void RepairUI::OnAwake(const std::any&) {
    if (hideButton) hideButton->onClick.AddListener(this, &RepairUI::HideButtonClick);
    if (MyButton* b = levelUpButton.Get()) {
        b->onClick.AddListener(this, &RepairUI::LevelUpClick);
        engine::Ref<RepairUI> self(this);
        // Holding the button takes the same route as a click, so a held level-up is checked and
        // refused in the same way.
        b->SetOnLongPress([self] {
            if (RepairUI* v = self.Get()) v->LevelUpClick();
        });
    }
    // A box's position in this list is the place number used by additionIdList and AdditionTexts,
    // so reordering the boxes in the scene would move the texts to other boxes.
    if (engine::GameObject* box = additions.Get())
        for (auto* a : box->GetComponentsInChildren<RepairAdditionIcon>(true)) repairAdditionIcons.push_back(a);
}

void RepairUI::OnShow(const std::any& data) {
    // Matches a PanelRecord stored by value. Another type, or a record without ids, ends the show
    // here with a warning, before tiles or listener are set up.
    const auto* record = std::any_cast<PanelRecord>(&data);
    if (!record || record->infoList.empty()) {
        engine::Log::Warning(std::string(TAG) + " opened without a room");
        return;
    }
    info = *record;
    engine::Log::Warning("RepairUI  OnAwake");
    // The first id is the room and an optional second one the item to select. {12, 340} opens room
    // 12 on item 340; {12} alone opens it on the first tile and focuses the whole room.
    wuPinList = info.infoList;
    const int roomId = wuPinList[0];
    DataManager* dm = DataManager::Instance();
    if (const auto* row = Veltrix::ConfigManager::Instance().GetHaflRoomConfig(roomId))
        SetText(roomTitle, Extension::GetLanguage(row->titleID));
    currentRoomIconData = dm->GetCurrentRoomIconData(roomId);

    // A second show without OnDisable in between would otherwise add its tiles to the old ones.
    ClearTiles();
    BuildTiles(roomId);
    if (repairItems.empty()) return;

    const int wanted = wuPinList.size() > 1 ? wuPinList[1] : 0;
    // The fallback: it stays selected when no item is asked for or the one asked for is not in
    // this room.
    currentRepairItem = repairItems.front();
    if (wanted != 0) {
        for (RepairItemUI* tile : repairItems)
            if (tile->repairItemInfo->ID == wanted) {
                currentRepairItem = tile;
                break;
            }
        SelectItem();
    } else {
        EventManager::Instance().Broadcast<EventType::G_FocusRoomUp>(roomId);
    }
    currentRepairItem->isSelect = true;
    currentRepairItem->UIRefresh();
    RefreshUI(true);
    // The flag keeps a repeated show from adding the listener twice, and tells OnDisable whether
    // there is one to remove.
    if (!listening_) {
        EventManager::Instance().AddListener<EventType::UpdateCurrency>(this, &RepairUI::OnCurrency);
        listening_ = true;
    }
    if (TipButton* tip = tipButton.Get()) {
        // The tip button holds the same tile pointer, so it has to be updated wherever the
        // selection changes and cleared before the tiles go.
        tip->currentRepairItem = currentRepairItem;
        tip->UpdateAdditionIcons();
    }
}

// Makes the tiles in the order DataManager lists the items. Without a template or parent it makes
// none, and OnShow then stops early.
void RepairUI::BuildTiles(int roomId) {
    engine::GameObject* tpl = repairItemTemplate.Get();
    engine::Transform* parent = repairItemParent.Get();
    if (!tpl || !parent) return;
    for (RepairItemInfo* item : DataManager::Instance()->GetCurrentRoomItemsInfo(roomId)) {
        engine::GameObject* copy = world()->Instantiate(tpl, parent->gameObject(), false);
        copy->SetName(std::to_string(item->ID));
        copy->SetActive(true);
        // A copy without the tile component is useless here and is destroyed at once, so
        // repairItems holds no null from this loop.
        auto* tile = copy->GetComponent<RepairItemUI>();
        if (!tile) {
            world()->Destroy(copy);
            continue;
        }
        // Points to DataManager's own record, not a copy. It must be set before Init, which reads
        // the id and grade from it.
        tile->repairItemInfo = item;
        if (engine::ui::Button* b = tile->button.Get()) {
            // The handler keeps Refs to the panel and the tile and tests both, because either may
            // be gone when the click arrives.
            engine::Ref<RepairUI> self(this);
            engine::Ref<RepairItemUI> which(tile);
            b->onClick.AddListener(std::function<void()>([self, which] {
                if (RepairUI* v = self.Get(); v && which) v->OnTileClick(which.Get());
            }));
        }
        tile->Init();
        repairItems.push_back(tile);
    }
}

void RepairUI::ClearTiles() {
    for (RepairItemUI* tile : repairItems)
        if (tile) world()->Destroy(tile->gameObject());
    // The list and the selection are dropped together, since currentRepairItem points to one of
    // the tiles just destroyed.
    repairItems.clear();
    currentRepairItem = nullptr;
}

// Cuts off what could still reach the tiles, namely the currency listener, the tip button's
// pointer and the slider tween, and destroys the tiles last.
void RepairUI::OnDisable() {
    if (listening_) {
        EventManager::Instance().RemoveListener<EventType::UpdateCurrency>(this, &RepairUI::OnCurrency);
        listening_ = false;
    }
    if (TipButton* tip = tipButton.Get()) tip->currentRepairItem = nullptr;
    t.Kill();
    ClearTiles();
}

void RepairUI::OnCurrency(int kind) {
    // Changes of other currency kinds leave the panel alone. For kind 1 both the details and all
    // the tiles are redrawn, as each tile's marker depends on what the player can afford.
    if (kind != 1 || !currentRepairItem) return;
    RefreshUI(true);
    RefreshAllTiles();
}

void RepairUI::RefreshAllTiles() {
    for (RepairItemUI* tile : repairItems) tile->UIRefresh();
}

void RepairUI::OnTileClick(RepairItemUI* tile) {
    if (!tile || !currentRepairItem) return;
    DorvTool::PlaySound(kTileSound);
    // Must come before currentRepairItem changes, since it sends the cancel for the tile that is
    // still selected.
    CancelSelectItem();
    // Clears the mark on every tile, so that just the clicked one carries the selected colour.
    for (RepairItemUI* other : repairItems) {
        other->isSelect = false;
        other->UIRefresh();
    }
    currentRepairItem = tile;
    tile->isSelect = true;
    tile->UIRefresh();
    // The level bar jumps to the new item's value instead of sliding there from the old item's.
    RefreshUI(false);
    SelectItem();
    if (TipButton* tip = tipButton.Get()) {
        tip->currentRepairItem = tile;
        tip->UpdateAdditionIcons();
    }
}

void RepairUI::SelectItem() {
    if (!currentRepairItem) return;
    // Staff are not picked out in the room: selecting them focuses the room as a whole, while
    // another item is selected by its id.
    if (IsStaff(*currentRepairItem))
        EventManager::Instance().Broadcast<EventType::G_FocusRoomUp>(wuPinList.empty() ? 0 : wuPinList[0]);
    else
        EventManager::Instance().Broadcast<EventType::G_SelectItem>(currentRepairItem->repairItemInfo->ID);
}

void RepairUI::CancelSelectItem() {
    // Selecting staff sent no G_SelectItem, so there is nothing to cancel for them.
    if (!currentRepairItem || IsStaff(*currentRepairItem)) return;
    EventManager::Instance().Broadcast<EventType::G_CancelSelectItem>(currentRepairItem->repairItemInfo->ID);
}

void RepairUI::LevelUpClick() {
    if (!currentRepairItem) return;
    RepairItemInfo& item = *currentRepairItem->repairItemInfo;
    // The action charges, levels and broadcasts; a refusal (the coins short: the
    // coins-for-an-ad pop-up) ends a hold.
    const Veltrix::ActionOutcome out = Veltrix::Actions::Run(LevelItem(item.ID));
    if (!out) {
        if (MyButton* b = levelUpButton.Get()) b->ResetButton();
        return;
    }
    LevelUpDone();
}

// Plays the effects of a successful level-up and redraws the panel. LevelUpClick calls it just
// after the action has succeeded, with a tile still selected.
void RepairUI::LevelUpDone() {
    if (engine::GameObject* fx = btnEffectObj.Get())
        if (auto* effect = fx->GetComponent<SkeletonEffectBtn>()) effect->ShowEffect();
    // During a hold, level-ups can come faster than the flash lasts. One that is already lit is
    // left to its own timer, so no second timer is started that would cut a later flash short.
    if (engine::GameObject* flash = sliderEF.Get(); flash && !flash->activeSelf()) {
        flash->SetActive(true);
        engine::Ref<engine::GameObject> f(flash);
        engine::Delay(this, kSliderFlash, [f] {
            if (engine::GameObject* g = f.Get()) g->SetActive(false);
        });
    }
    // The record and cost row come first because all the drawing below reads them.
    currentRepairItem->DataRefresh();
    // The tiles go before RefreshUI, which copies the selected tile's picture and material. After
    // a first purchase the other order would leave the large picture grey.
    RefreshAllTiles();
    RefreshUI(true);
}

// Redraws the details of the selected item and the totals of the room. isAnimation affects the
// level bar alone: true lets it slide, false makes it jump.
void RepairUI::RefreshUI(bool isAnimation) {
    if (!currentRepairItem) return;
    const RepairItemInfo& item = *currentRepairItem->repairItemInfo;
    currentLevelValue = GetCurrentLevelValue(item.grade, item.level);
    levelUpNeedValue = GetNeedLevelUpValue(item.grade);
    if (engine::ui::Image* sel = selectImage.Get())
        if (engine::ui::Image* pic = currentRepairItem->icon.Get()) {
            // The material is copied along with the sprite, so an item not yet owned is grey in
            // the large picture too.
            sel->sprite = pic->sprite;
            sel->material = pic->material;
        }
    // Back to full strength first; just the branch for missing coins below dims it again.
    if (engine::ui::CanvasGroup* g = alphyList.Get()) g->alpha = 1;
    SetText(costMoneyText, VoNumber::serializeNumber(engine::BigInt(item.levelUpMoney)));

    MyButton* button = levelUpButton.Get();
    auto buttonSprite = [&](std::string_view path) {
        if (!button) return;
        if (auto* img = button->gameObject()->GetComponent<engine::ui::Image>())
            img->sprite = Veltrix::ResourceManager::Instance().LoadSprite(path);
    };
    if (item.level >= RepairConstant::MAX_LEVEL) {
        if (button) {
            // The reset ends a hold in progress before the button disappears at the top level.
            button->ResetButton();
            button->gameObject()->SetActive(false);
        }
        SetActive(maxLevelObj, true);
    } else if (currentRepairItem->Affordable()) {
        SetActive(maxLevelObj, false);
        if (button) button->gameObject()->SetActive(true);
        buttonSprite(RepairConstant::canBuyPath);
    } else {
        SetActive(maxLevelObj, false);
        // With too few coins the button stays in place, with the ad picture and dimmed, and a
        // press still goes to the LevelItem action. Because Affordable refuses a price of zero or
        // less, that case lands here too.
        if (button) button->gameObject()->SetActive(true);
        buttonSprite(RepairConstant::adBuyPath);
        if (engine::ui::CanvasGroup* g = alphyList.Get()) g->alpha = kShortAlpha;
    }

    RefreshMiddleProcessBar(isAnimation);
    std::vector<int> levels;
    std::vector<const RowPakSpace::WuPinGetCostConfigData*> costs;
    for (RepairItemUI* tile : repairItems) {
        levels.push_back(tile->repairItemInfo->level);
        costs.push_back(tile->wuPinCostData);
    }
    // The bar takes the same whole percentage as the text, so 66% gives 0.66 and both always
    // agree. The value is set without notifying the slider's listeners.
    if (engine::ui::Slider* all = allLevelSlider.Get())
        all->SetValueWithoutNotify(levels.empty() ? 0.0f : static_cast<float>(CompletionPercent(levels)) / 100);
    SetText(allLevelPercentText, std::to_string(CompletionPercent(levels)) + "%");

    SetText(currentRepairLevelText, std::to_string(currentLevelValue) + "/" + std::to_string(levelUpNeedValue));
    // Level 0 means not owned yet, so the first step is worded as a purchase.
    SetText(levelUpButtonText, Extension::GetLanguage(item.level == 0 ? kBuyText : kLevelUpText));
    if (const auto* row = currentRepairItem->wupinConfigData) {
        SetText(titleText, Extension::GetLanguage(row->titleID));
        SetText(detailedIntroductionText, Extension::GetLanguage(row->desID));
    }
    SetText(allMoneyProfitText, std::to_string(EarningsPerMinute(costs)) + "/" + Extension::GetLanguage(kMinuteText));
    UpdateIcons();
    UpdateAdditionIcons();
    RefreshTopRightIcon();
}

void RepairUI::RefreshMiddleProcessBar(bool isAnimation) {
    // An earlier tween would keep writing its own values over the new one.
    t.Kill();
    // 3 of 10 gives 0.3. A need of zero gives an empty bar instead of a division by zero.
    const float share = levelUpNeedValue > 0 ? static_cast<float>(currentLevelValue) / levelUpNeedValue : 0.0f;
    engine::ui::Slider* slider = currentLevelSlider.Get();
    // A value of 0 is set at once even when animation is asked for, so the bar drops to empty
    // instead of sliding back.
    if (currentLevelValue != 0 && isAnimation && slider) {
        engine::Ref<engine::ui::Slider> s(slider);
        // The getter supplies the slider's present value, so the 0.2 s slide starts where the bar
        // stands now.
        t = engine::TweenFloat([s] { return s ? s->value() : 0.0f; },
                               [s](float v) {
                                   if (s) s->SetValueWithoutNotify(v);
                               },
                               share, 0.2f, slider, slider->LifeToken());
        // Keeps the slide running at normal speed when the game's time scale is changed.
        t.SetIgnoreTimeScale(true);
    } else if (slider) {
        slider->SetValueWithoutNotify(share);
    }
    // This bar takes the final share at once, without waiting for the slide.
    if (engine::ui::Image* bar = processBar.Get()) bar->SetFillAmount(share);
}

void RepairUI::UpdateIcons() {
    engine::GameObject* row = icons.Get();
    if (!row) return;
    for (auto* icon : row->GetComponentsInChildren<RepairIcon>(true)) {
        // Hidden first, so an icon without an entry in isLockDic, or a room without data, stays
        // hidden.
        icon->gameObject()->SetActive(false);
        if (!currentRoomIconData || currentRoomIconData->isLockDic.empty()) continue;
        // Three cases: no entry hides the icon, an entry of false shows it faintly, and true shows
        // it in full.
        const bool* lit = currentRoomIconData->isLockDic.get(icon->ID);
        if (!lit) continue;
        icon->gameObject()->SetActive(true);
        if (auto* img = icon->gameObject()->GetComponent<engine::ui::Image>())
            img->SetColor(engine::Color{1, 1, 1, *lit ? 1.0f : kUnlitAlpha});
    }
}

void RepairUI::UpdateAdditionIcons() {
    // All boxes go off before the early returns, so an item without additions leaves none from the
    // previous selection.
    for (RepairAdditionIcon* box : repairAdditionIcons) box->gameObject()->SetActive(false);
    if (!currentRepairItem || !currentRepairItem->wupinConfigData) return;
    if (currentRepairItem->wupinConfigData->additionIdList.empty()) return;
    // The config row decides which boxes appear: {1, 3} lights the second and fourth. A place
    // outside the list is skipped.
    for (int place : currentRepairItem->wupinConfigData->additionIdList)
        if (place >= 0 && static_cast<size_t>(place) < repairAdditionIcons.size())
            repairAdditionIcons[static_cast<size_t>(place)]->gameObject()->SetActive(true);
    // Texts are written by place whether or not the box is lit, so one for a place missing from
    // additionIdList stays out of sight.
    for (const auto& [place, text] : AdditionTexts(*currentRepairItem->repairItemInfo))
        if (place >= 0 && static_cast<size_t>(place) < repairAdditionIcons.size())
            SetText(repairAdditionIcons[static_cast<size_t>(place)]->currentValueText, text);
}

// Marks the tiles related to the selected item. Old marks are removed first, and an item without
// an aboutExtraGoods list leaves them all off.
void RepairUI::RefreshTopRightIcon() {
    for (RepairItemUI* tile : repairItems) SetActive(tile->topRightIcon, false);
    if (!currentRepairItem || !currentRepairItem->repairItemInfo->aboutExtraGoods) return;
    for (int id : *currentRepairItem->repairItemInfo->aboutExtraGoods)
        for (RepairItemUI* tile : repairItems)
            if (tile->repairItemInfo->ID == id) SetActive(tile->topRightIcon, true);
}

void RepairUI::AnimateIn(Veltrix::UI::Action finish) {
    // finish runs before the broadcast, so listeners hear of the animation after the view's own
    // completion step.
    PlayChildAnimationsIn([finish = std::move(finish)] {
        if (finish) finish();
        EventManager::Instance().Broadcast<EventType::VoGuide_UIAnimationFinish>();
    });
}

void RepairUI::AnimateOut(Veltrix::UI::Action finish) {
    engine::Ref<RepairUI> self(this);
    PlayChildAnimationsOut([self, finish = std::move(finish)] {
        // Comes before finish: once OnDisable has cleared the tiles, currentRepairItem is null and
        // no cancel would be sent.
        if (RepairUI* v = self.Get()) v->CancelSelectItem();
        if (finish) finish();
    });
}

void RepairUI::HideButtonClick() {
    // Ignores clicks while the panel moves in or out, so a double click does not send the focus
    // event and hide the panel twice.
    if (!IsVisible() || IsAnimating()) return;
    DorvTool::PlaySound(kCloseSound);
    // Uses the zoom and position that came with the PanelRecord, which OnShow keeps in info for
    // this moment.
    EventManager::Instance().Broadcast<EventType::G_FocusBackToRoom>(info.zoom, info.pos);
    UIManager::Hide<RepairUI>();
    UIManager::Show<MainPanelUIQ, MainPanelLayer>();
}

// ---- the figures ----

int RepairUI::EarningsPerMinute(const std::vector<const RowPakSpace::WuPinGetCostConfigData*>& costs) {
    int sum = 0;
    for (const auto* c : costs)
        if (c) sum += static_cast<int>(c->getadd1) + static_cast<int>(c->getbase1);
    return sum;
}

int RepairUI::CompletionPercent(const std::vector<int>& levels) {
    if (levels.empty()) return 0;
    long long sum = 0;
    for (int l : levels) sum += l;
    // Rounds down, so with no level above the maximum, 100 appears only when every item has
    // reached it. Two of three items at the maximum and one at 0 give 66. The long long arithmetic
    // keeps the product with 100 from overflowing an int.
    return static_cast<int>(sum * 100 / (static_cast<long long>(levels.size()) * RepairConstant::MAX_LEVEL));
}

// Pairs each figure with the box that shows it, chosen by the kind of item. Shares are stored as
// fractions, so 0.125 becomes "12.5%", and a time of 12.34 becomes "12.3s".
std::vector<std::pair<int, std::string>> RepairUI::AdditionTexts(const RepairItemInfo& item) {
    switch (item.goodsType) {
        case GoodsTypeEnum::Staff:
            return {{3, "-" + Percent(item.timeReducePercent2)}, {4, "+" + Percent(item.staffSpeed)},
                    {5, std::to_string(item.staffSalary)}};
        case GoodsTypeEnum::XiuLi:
            return {{1, "+" + Percent(item.repairCarPerfectPercent1)},
                    {2, "+" + std::to_string(item.repairCarPerfectExtraScore)},
                    {3, Seconds(item.repairCartime)}};
        case GoodsTypeEnum::TimeTool: return {{3, "-" + Percent(item.timeReducePercent1)}};
        case GoodsTypeEnum::StaffMoneyTool: return {{5, "-" + Percent(item.staffSalaryPercent)}};
        case GoodsTypeEnum::PerfectTool: return {{1, "+" + Percent(item.repairCarPerfectPercent2)}};
        // The field holds the share of the cost that remains, so 0.85 is shown as "-15%".
        case GoodsTypeEnum::CheWei: return {{0, "-" + Percent(1 - item.reduceCollectCarCost)}};
        case GoodsTypeEnum::ClearCar1:
            return {{1, "+" + Percent(item.clearCarPerfectPercent)}, {3, Seconds(item.clearCartime)}};
        case GoodsTypeEnum::ClearCar2: return {{1, "+" + Percent(item.clearCarPerfectPercent)}};
        case GoodsTypeEnum::Qiantai: return {{3, "+" + Percent(item.timeReducePercent1)}};
        case GoodsTypeEnum::Extra: return {{0, "+" + std::to_string(item.ShouXuMoney)}};
        // A kind without figures returns no pairs, and UpdateAdditionIcons then leaves the box
        // texts untouched.
        default: return {};
    }
}
