/*
 * Draws the reward window and turns its presses into claim actions. The views read the save record
 * through Record() and draw from it: the login buttons, online entries and time bar each frame,
 * the day items on show and after a login claim. A doubled login claim goes out through AskDouble
 * and comes back through WatchSuccess, which claims with multiple 2. OnlineUI fills the online
 * records once, and each entry then finds its own by index, so the order of that list must stay as
 * it is while entries exist.
 */
#include "panels/features/RewardUI.h"

#include <string>

#include "core/DorvTool.h"
#include "core/Extension.h"
#include "core/ResourceManager.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/config/RepairConstant.h"
#include "data/save/EventManagerQ.h"
#include "data/state/DataManager.h"
#include "data/state/OnlineItemUIData.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "engine/util/Numeric.h"
#include "platform/ADManager.h"
#include "platform/NativeBridgeManager.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "ui/ViewFill.h"

using Veltrix::Data::DataManager;
namespace Fill = Veltrix::UI::Fill;

namespace {

constexpr int kCloseSound = 102;
constexpr int kMinuteWord = 260007, kPartsWord = 220206, kRewardWord = 220207;
// The online tab's time bar spans the longest wait.
constexpr float kTimeScale = 2700;
constexpr const char* kDoublePicture = "RepairUI/doublebtn";

constexpr engine::Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
constexpr engine::Color kClaimedBg = Rgb(69, 83, 221), kOpenBg = Rgb(217, 228, 245), kOpenDay = Rgb(69, 86, 220);
constexpr engine::Color kDark = Rgb(51, 51, 51), kCountGreen = Rgb(40, 213, 74), kWaitBlue = Rgb(104, 117, 245);
constexpr engine::Color kTabOn = Rgb(39, 51, 170), kTabOff = Rgb(184, 188, 239, 0.6f);

// Null while there is no data manager or no record in it; every caller tests for that, so the
// window can be drawn before the save is loaded.
Veltrix::SystemData* Record() {
    DataManager* dm = DataManager::Existing();
    return dm ? dm->systemData.get() : nullptr;
}

void SetColor(engine::ui::Graphic* g, engine::Color c) {
    if (g) g->SetColor(c);
}

void SetSprite(engine::ui::Image* img, std::string_view path) {
    if (img) img->sprite = Veltrix::ResourceManager::Instance().LoadSprite(path);
}

// A button usable or not: with its picture, or grey.
void SetButton(engine::ui::Button* button, bool usable, std::string_view picture) {
    if (!button) return;
    button->SetInteractable(usable);
    if (auto* img = button->gameObject()->GetComponent<engine::ui::Image>()) SetSprite(img, picture);
}

// Changes the material and leaves the picture alone, so it works on top of what SetButton chose.
// Turning grey off clears the material. Without the ticker there is no grey material to lend and
// the button keeps its normal look.
void SetGrey(engine::ui::Button* button, bool grey) {
    if (!button) return;
    auto* graphic = button->gameObject()->GetComponent<engine::ui::Graphic>();
    const EventManagerQ* ticker = EventManagerQ::Existing();
    if (graphic) graphic->material = grey && ticker ? ticker->cardGray : nullptr;
}

}  // namespace

void RegisterRewardWidgets() {
    engine::RegisterComponent<LoginItemUI>();
    engine::RegisterComponent<LoginItemExtraUI>();
    engine::RegisterComponent<LoginUI>();
    engine::RegisterComponent<OnlineItemUI>();
    engine::RegisterComponent<OnlineUI>();
}

// ---- the day items ----

void LoginItemUI::Awake() {
    dayText = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    BG = gameObject()->GetComponentInChildren<engine::ui::Image>(true);
    // Comes after both lookups, because the colour setters skip a null target. The call is
    // virtual, so the later days' item starts in its own open look.
    SetNotGetUI();
}

// Touches only the claimed mark and the colours; the marker of the day to claim is switched by
// LoginUI::RefreshUI.
void LoginItemUI::SetGetUI() {
    Fill::Activate(isGetIamge, true);
    SetColor(BG.Get(), kClaimedBg);
    SetColor(dayText.Get(), engine::Color::white());
}

void LoginItemUI::SetNotGetUI() {
    Fill::Activate(isGetIamge, false);
    SetColor(BG.Get(), kOpenBg);
    SetColor(dayText.Get(), kOpenDay);
}

void LoginItemExtraUI::SetGetUI() {
    LoginItemUI::SetGetUI();
    SetColor(carText.Get(), engine::Color::white());
    SetSprite(BG.Get(), "RepairUI/27默认背景");
}

void LoginItemExtraUI::SetNotGetUI() {
    LoginItemUI::SetNotGetUI();
    SetColor(carText.Get(), kDark);
    // Must follow the base call, which tints the background with kOpenBg; white lets this item's
    // own picture show untinted. The claimed look keeps the base tint.
    SetColor(BG.Get(), engine::Color::white());
    SetSprite(BG.Get(), "RepairUI/27未选中背景");
}

// ---- the login tab ----

void LoginUI::Start() {
    Extension::AddListeners(normalButton.Get(), std::function<void()>([this] { GetReward(1); }));
    Extension::AddListeners(doubleGetButton.Get(), this, &LoginUI::AskDouble);
}

void LoginUI::Update() {
    // While the doubled claim is on its way both ways to claim rest.
    const bool open = !LoginRewardClaimed() && !LoginDoublePending(ask_);
    // Readiness holds back only the doubled claim; the plain one stays open without it. Both
    // conditions can change with no call to this tab, so they are polled each frame.
    const bool ready = NativeBridgeManager::IsReady();
    if (engine::ui::Button* b = normalButton.Get()) b->SetInteractable(open);
    if (engine::ui::Button* b = doubleGetButton.Get()) b->SetInteractable(open && ready);
    // Grey here stands for a pending ask alone. A day already claimed gets its look from the
    // picture set in RefreshUI.
    SetGrey(normalButton.Get(), LoginDoublePending(ask_));
    SetGrey(doubleGetButton.Get(), !ready || LoginDoublePending(ask_));
}

void LoginUI::RefreshUI() {
    const Veltrix::SystemData* record = Record();
    if (!record) return;
    // With claimedItems 3 and current 3, items 0 to 2 take the claimed look and item 3 gets the
    // marker. With current -1 no marker is lit.
    const LoginMarks marks = LoginMarksOf(record->getLoginRewardDays, record->isGetLoginReward);
    for (size_t i = 0; i < loginItemUIs.size(); ++i)
        if (LoginItemUI* item = loginItemUIs[i].Get()) {
            Fill::Activate(item->isCurrentDay, marks.current == static_cast<int>(i));
            // Items are only moved to the claimed look here; the open look is the one Awake gave
            // them.
            if (static_cast<int>(i) < marks.claimedItems) item->SetGetUI();
        }
    if (LoginItemExtraUI* more = moreItem.Get()) {
        // The size is cast to int so that -1 stays below it. Compared as unsigned, -1 would become
        // a huge number and light the marker once today is claimed. With seven day items, 7 lights
        // it and 6 does not.
        Fill::Activate(more->isCurrentDay, marks.current >= static_cast<int>(loginItemUIs.size()));
        if (marks.moreClaimed) more->SetGetUI();
    }
    const bool open = !record->isGetLoginReward;
    SetButton(normalButton.Get(), open, open ? RepairConstant::canBuyPath : RepairConstant::cannotBuyPath);
    SetButton(doubleGetButton.Get(), open, open ? std::string_view(kDoublePicture) : RepairConstant::cannotBuyPath);
}

void LoginUI::GetReward(int multiple) {
    // The refresh looks the tab up when it runs and does nothing if the tab is gone by then.
    engine::Ref<LoginUI> self(this);
    Veltrix::Actions::Run(ClaimLoginReward(ask_, multiple == 2, [self] {
        if (LoginUI* v = self.Get()) v->RefreshUI();
    }));
}

void LoginUI::AskDouble() {
    engine::Ref<LoginUI> self(this);
    Veltrix::Actions::Run(AskDoubleLoginReward(ask_, [self] {
        // The tab hands itself over as the receiver of the result, which is how WatchSuccess gets
        // called.
        if (ADManager* ads = ADManager::Existing()) ads->ShowAD(self.Get(), kLoginDoublePos);
    }));
}

void LoginUI::WatchSuccess(int) { GetReward(2); }

// ---- the online tab ----

void OnlineItemUI::Init(size_t index) {
    index_ = index;
    // No real state is -1, so the Refresh at the end draws even when the time left is 0 and equals
    // the initial shownSeconds_.
    shownState_ = -1;
    const OnlineItemUIData* d = data();
    if (!d) return;
    if (engine::ui::Button* b = getButton.Get()) {
        // Cleared first, so that a second Init still leaves one claim per press.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, &OnlineItemUI::Claim);
    }
    SetSprite(iconImage.Get(), d->iconName);
    SetSprite(rewardImage.Get(), d->rewardName);
    // Type 1 shows its amount, a count of 5 as "5min"; other types show the parts word and no
    // number.
    if (engine::ui::Text* t = countText.Get())
        t->SetText(d->type == 1 ? std::to_string(d->count) + "min" : Extension::GetLanguage(kPartsWord));
    Extension::GetLanguage(rewardText.Get(), kRewardWord);
    Extension::GetLanguage(nameText.Get(), d->nameTextId);
    Extension::GetLanguage(titleText.Get(), d->titleTextId);
    Refresh();
}

// Looks the record up afresh on each call, since growing or emptying the list would leave a stored
// pointer dangling. The result should not be kept past the current call.
OnlineItemUIData* OnlineItemUI::data() const {
    Veltrix::SystemData* record = Record();
    return record && index_ < record->onlineItemDatas.size() ? &record->onlineItemDatas[index_] : nullptr;
}

void OnlineItemUI::Claim() {
    if (OnlineItemUIData* d = data()) {
        // The action gets the record itself, not a copy, so the claim is written where Refresh
        // then reads it. After a refusal Refresh finds nothing changed and returns early.
        Veltrix::Actions::Run(ClaimOnlineReward(*d));
        Refresh();
    }
}

void OnlineItemUI::Refresh() {
    const OnlineItemUIData* d = data();
    if (!d) return;
    // The seconds alone cannot tell when to redraw: 0.4 s left and 0 s left both show 0, but the
    // first is still waiting and the second is due. The state is compared as well for that step.
    const int seconds = engine::TruncToInt(d->time);
    const bool claimed = d->isGet, due = !claimed && d->time <= 0, waiting = !claimed && !due;
    const int state = claimed ? 2 : due ? 1 : 0;
    if (seconds == shownSeconds_ && state == shownState_) return;
    shownSeconds_ = seconds;
    shownState_ = state;
    if (engine::ui::Text* t = timeText.Get()) t->SetText(VoNumber::GetTimeFormat2(seconds));
    Fill::Activate(hasGetImage, claimed);
    if (engine::ui::Button* b = getButton.Get()) b->gameObject()->SetActive(due);
    Fill::Activate(timeImage, waiting);
    // A due and a claimed entry share this background and the light text; the button and the
    // claimed mark tell them apart.
    Fill::Activate(canGetImageBG, !waiting);
    Fill::Activate(canNotGetImageBG, waiting);
    const engine::Color title = waiting ? kDark : engine::Color::white();
    SetColor(titleText.Get(), title);
    SetColor(nameText.Get(), title);
    SetColor(rewardText.Get(), waiting ? kWaitBlue : engine::Color::white());
    SetColor(countText.Get(), waiting ? kWaitBlue : kCountGreen);
}

void OnlineUI::Awake() {
    Veltrix::SystemData* record = Record();
    if (!record) return;
    // Only an empty list is filled from the config, so opening the window again keeps the waits
    // and claims already in the record. This comes before the template check: the record gets its
    // list even if no entry can be drawn.
    if (record->onlineItemDatas.empty())
        for (const RowPakSpace::OnLineRewardConfigData& row : Veltrix::ConfigManager::Instance().Config()->OnLineRewardConfigData) {
            OnlineItemUIData d;
            d.ID = row.ID;
            d.time = row.time;
            d.isGet = false;
            d.count = row.count;
            d.iconName = row.iconName;
            d.rewardName = row.rewardName;
            d.type = row.rewardType;
            d.nameTextId = row.nameText;
            d.titleTextId = row.titleText;
            record->onlineItemDatas.push_back(std::move(d));
        }
    OnlineItemUI* tpl = item.Get();
    engine::Transform* parent = parentTransform.Get();
    if (!tpl || !parent) return;
    for (size_t i = 0; i < record->onlineItemDatas.size(); ++i) {
        OnlineItemUI* entry = world()->Instantiate(tpl, parent->gameObject(), false);
        entry->gameObject()->SetActive(true);
        // Binds by position in the list, so entry i goes with record i for as long as the entry
        // lives.
        entry->Init(i);
        items.emplace_back(entry);
    }
}

void OnlineUI::Update() {
    const Veltrix::SystemData* record = Record();
    if (!record || record->onlineItemDatas.empty()) return;
    // Follows the last record, which therefore has to hold the longest wait: 2700 s left gives 0,
    // 675 s gives 0.75 and no time left gives 1.
    if (engine::ui::Slider* s = timeSlider.Get()) s->SetValue(1 - record->onlineItemDatas.back().time / kTimeScale);
}

// ---- the window ----

void RewardUI::OnAwake(const std::any&) {
    Extension::AddListeners(hideButton.Get(), this, &RewardUI::Hide);
    if (engine::ui::Toggle* t = toggleLogin.Get()) t->onValueChanged.AddListener(this, &RewardUI::Btn_Tog_Login_Click);
    if (engine::ui::Toggle* t = toggleOnline.Get()) t->onValueChanged.AddListener(this, &RewardUI::Btn_Tog_Online_Click);
}

void RewardUI::OnShow(const std::any&) {
    // Both tabs go on before RefreshUI, because a day item's Awake paints the open look and would
    // wipe out a claimed look painted earlier. One tab is switched off again below.
    if (LoginUI* l = loginUI.Get()) l->gameObject()->SetActive(true);
    if (OnlineUI* o = onlineUI.Get()) o->gameObject()->SetActive(true);
    if (LoginUI* l = loginUI.Get()) l->RefreshUI();
    const Veltrix::SystemData* record = Record();
    if (record && record->isGetLoginReward) {
        if (engine::ui::Toggle* t = toggleOnline.Get()) t->SetIsOn(true);
        if (engine::ui::Toggle* t = toggleLogin.Get()) t->SetIsOn(false);
        // Called directly as well, so the right tab shows even if the toggle was already on and
        // reports no change.
        ShowOnline();
    } else {
        if (engine::ui::Toggle* t = toggleLogin.Get()) t->SetIsOn(true);
        if (engine::ui::Toggle* t = toggleOnline.Get()) t->SetIsOn(false);
        ShowLogin();
    }
    // Starts at the limit, so the first update checks for a waiting reward at once instead of a
    // second later.
    rewardWarningTime = 1;
    const char* minutes[] = {"5 ", "10 ", "15 ", "30 ", "45 "};
    const std::string word = Extension::GetLanguage(kMinuteWord);
    // Stops at the shorter of the two lists; labels past the fifth keep their text.
    for (size_t i = 0; i < minuetList.size() && i < std::size(minutes); ++i)
        if (engine::ui::Text* t = minuetList[i].Get()) t->SetText(minutes[i] + word);
}

void RewardUI::ShowLogin() {
    if (LoginUI* l = loginUI.Get()) l->gameObject()->SetActive(true);
    if (OnlineUI* o = onlineUI.Get()) o->gameObject()->SetActive(false);
    SetColor(loginText.Get(), kTabOn);
    SetColor(onlineText.Get(), kTabOff);
}

void RewardUI::ShowOnline() {
    if (OnlineUI* o = onlineUI.Get()) o->gameObject()->SetActive(true);
    if (LoginUI* l = loginUI.Get()) l->gameObject()->SetActive(false);
    SetColor(onlineText.Get(), kTabOn);
    SetColor(loginText.Get(), kTabOff);
}

void RewardUI::Btn_Tog_Login_Click(bool value) {
    // A toggle also reports being switched off; that is ignored, as the toggle switched on brings
    // its own tab.
    if (value) ShowLogin();
}

void RewardUI::Btn_Tog_Online_Click(bool value) {
    if (value) ShowOnline();
}

void RewardUI::OnUpdate() { ShowRewardWarning(); }

// Looks through the records about once a second rather than every frame. One unclaimed reward
// whose time has run out lights the mark; with no record it goes off.
void RewardUI::ShowRewardWarning() {
    rewardWarningTime += engine::Time::deltaTime();
    if (rewardWarningTime < 1) return;
    rewardWarningTime = 0;
    bool waiting = false;
    if (const Veltrix::SystemData* record = Record())
        for (const OnlineItemUIData& d : record->onlineItemDatas)
            if (!d.isGet && d.time <= 0) waiting = true;
    Fill::Activate(rewardWarningImage, waiting);
}

void RewardUI::Hide() {
    // A press during the show or hide animation is dropped, so closing and its sound happen once.
    if (!IsVisible() || IsAnimating()) return;
    DorvTool::PlaySound(kCloseSound);
    Veltrix::UI::UIManager::Hide<RewardUI, PopupPanelLayer>();
}
