/*
 * Runs the offer strip from countdown to button. RightADPopuiq polls its TimeCDTool timers in
 * Update; when offer 1 or 3 expires it clones the button template, and ADPopBtnADUIQ::Init gives
 * the clone its row. A tap passes that row to PopupPanelUIQ, whose PopBtnHide event destroys the
 * button and whose DataManager flags let the next countdown start. Offer numbers run from 1,
 * positions in the row list from 0. The robot hooks and the copy button work apart from this:
 * CloseRobotAD clears a waypoint's call after a watched offer, and CpoyButtonWord fills the
 * clipboard.
 */
#include "platform/RewardOffers.h"

#include <string>

#include "core/EventManager.h"
#include "engine/util/Log.h"
#include "core/ResourceManager.h"
#include "data/config/ConfigManager.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "platform/Clipboard.h"
#include "platform/PopupPanelUIQ.h"
#include "platform/AdMoneyPanel.h"
#include "sim/actions/ActionBase.h"
#include "sim/actions/AnimationActions.h"
#include "sim/actions/FeedbackActions.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/TargetBase.h"
#include "ui/LayerBase.h"
#include "ui/Toasts.h"
#include "ui/UIManager.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

namespace {

constexpr std::string_view kPictureFolder = "弹窗广告/";
constexpr std::string_view kPictureMissing = "没有找见这个图片 id ";

std::shared_ptr<const engine::Sprite> OfferPicture(const std::string& name) {
    return Veltrix::ResourceManager::Instance().LoadSprite(std::string(kPictureFolder) + name);
}

}  // namespace

void RegisterPlatformComponents() {
    engine::RegisterComponent<ADPopBtnADUIQ>();
    engine::RegisterComponent<RightADPopuiq>();
    engine::RegisterComponent<OpenRobotAD>();
    engine::RegisterComponent<CloseRobotAD>();
    engine::RegisterComponent<CpoyButtonWord>();
}

// ---- ADPopBtnADUIQ ----

void ADPopBtnADUIQ::Describe(engine::Schema& s) {
    s.Field("btnClick", &ADPopBtnADUIQ::btnClick)
        .Field("imgIcon", &ADPopBtnADUIQ::imgIcon)
        .Field("imgDotIcon", &ADPopBtnADUIQ::imgDotIcon);
}

void ADPopBtnADUIQ::Init(const RowPakSpace::PopADConfigData* data, int id) {
    dataC = data;
    adPosid = id;
    if (engine::ui::Button* b = btnClick.Get()) b->onClick.AddListener(this, &ADPopBtnADUIQ::OnClick);
    if (!data) return;
    auto icon = OfferPicture(data->btnPicName);
    auto dot = OfferPicture(data->btnPicName + "点");
    // A missing picture leaves the template's sprite in place, and the button still opens its
    // offer.
    if (engine::ui::Image* i = imgIcon.Get(); i && icon) i->sprite = icon;
    if (engine::ui::Image* i = imgDotIcon.Get(); i && dot) i->sprite = dot;
    if (!icon || !dot) engine::Log::Error(std::string(kPictureMissing) + data->btnPicName);
    // Whatever its pictures, the button goes when its offer is closed or
    // claimed: otherwise it stays and opens claim after claim.
    if (!listening_) {
        EventManager::Instance().AddListener<EventType::PopBtnHide>(this, &ADPopBtnADUIQ::PopBtnHide);
        listening_ = true;
    }
}

// Each listening button hears the event for whichever offer ended, so the row's ID picks the ones
// to go.
void ADPopBtnADUIQ::PopBtnHide(int adID) {
    if (dataC && dataC->ID == adID) engine::Destroy(gameObject());
}

void ADPopBtnADUIQ::OnClick() {
    if (!dataC) return;
    const RowPakSpace::PopADConfigData* row = dataC;
    switch (row->ID) {
        case 2:
            // The camera goes to the VIP car first.
            EventManager::Instance().Broadcast<EventType::G_Focus_Object_VIP_Car>(Veltrix::Action::Owned(this, 0, [row] {
                UIManager::Show<PopupPanelUIQ, PopupPanelLayerSetting>(std::any(row), {});
            }));
            break;
        case 1:
        case 3: UIManager::Show<PopupPanelUIQ, PopupPanelLayerSetting>(std::any(row), {}); break;
        default: break;
    }
}

void ADPopBtnADUIQ::OnDestroy() {
    if (!listening_) return;
    EventManager::Instance().RemoveListener<EventType::PopBtnHide>(this, &ADPopBtnADUIQ::PopBtnHide);
    listening_ = false;
}

// ---- RightADPopuiq ----

void RightADPopuiq::Describe(engine::Schema& s) { s.Field("objADBtn", &RightADPopuiq::objADBtn); }

void RightADPopuiq::Start() {
    // Added ahead of the early returns below, so started_ and not running_ tells OnDestroy whether
    // to remove it.
    EventManager::Instance().AddListener<EventType::AI_VIP_Car_Reach>(this, &RightADPopuiq::AI_VIP_Car_Reach);
    started_ = true;
    // Without the run's timer registry (a screen shown outside a game) nothing counts.
    if (!TimeCDTool::Existing()) return;
    list = Veltrix::ConfigManager::Instance().GetAllPopADConfig();
    if (list.empty()) {
        engine::Log::Error("弹窗广告没有配置");
        return;
    }
    running_ = true;
    // Until the first guide stage is passed no countdown starts here; the StartPopADTimerCD event
    // can begin them later.
    if (DataManager::Instance()->Guide.DoesFirstGuideStagePassed()) StartPopADTimerCD();
}

// This listener lasts only while the strip is enabled, whereas the VIP car's stays from Start to
// OnDestroy: a car arriving while the strip is disabled still adds its button.
void RightADPopuiq::OnEnable() {
    EventManager::Instance().AddListener<EventType::StartPopADTimerCD>(this, &RightADPopuiq::StartPopADTimerCD);
}

void RightADPopuiq::OnDisable() {
    EventManager::Instance().RemoveListener<EventType::StartPopADTimerCD>(this, &RightADPopuiq::StartPopADTimerCD);
}

void RightADPopuiq::OnDestroy() {
    // (OnDisable has taken the other one off.)
    if (started_) EventManager::Instance().RemoveListener<EventType::AI_VIP_Car_Reach>(this, &RightADPopuiq::AI_VIP_Car_Reach);
}

void RightADPopuiq::StartPopADTimerCD() {
    if (!running_) return;
    StartCountdown(1);
    StartCountdown(3);
}

void RightADPopuiq::AI_VIP_Car_Reach() {
    if (running_) ShowButton(1, 2);
}

void RightADPopuiq::ReStartPopCDTime(int adnum, bool sendEvent) {
    EventManager& bus = EventManager::Instance();
    bool* over = adnum == 1 ? &cd1Over : adnum == 2 ? &cd2over : adnum == 3 ? &cd3over : nullptr;
    // Poll sets the flag on expiry and it is cleared here, so one expiry allows one restart; a
    // number outside 1 to 3 finds no flag and returns.
    if (!over || !*over) return;
    *over = false;
    if (sendEvent) {
        if (adnum == 1) bus.Broadcast<EventType::AD_WatchedAD_Car>(false, 0);
        else if (adnum == 2) bus.Broadcast<EventType::AD_WatchedAD_Bus>(false, 0);
        else bus.Broadcast<EventType::AD_WatchedAD_TuHao>(false, 0);
    }
    // Offer 2 gets a timer by this path alone: the other callers pass 1 or 3.
    StartCountdown(adnum);
}

void RightADPopuiq::StartCountdown(int n) {
    // Offer 1 is list[0]. A number of 0 would wrap to the largest size_t and fail the range check.
    const size_t position = static_cast<size_t>(n - 1);
    if (position >= list.size() || !list[position]) return;
    TimeCDTool* timers = TimeCDTool::Instance();
    if (!timers) return;
    int& id = n == 1 ? timerID1 : n == 2 ? timerID2 : timerID3;
    int& left = n == 1 ? timeCD1 : n == 2 ? timeCD2 : timeCD3;
    id = TimeCDTool::NewTimerID();
    left = list[position]->cDTimeForShow;
    timers->CreateTimer(id, false, left, nullptr, 0);
}

void RightADPopuiq::Update() {
    if (!running_) return;
    if (DataManager::Instance()->Guide.DoesFirstGuideStagePassed()) {
        Poll(1);
        Poll(2);
        Poll(3);
    }
    Poll(1);
    Poll(3);
    ShowSavedButtons();
}

void RightADPopuiq::Poll(int n) {
    TimeCDTool* timers = TimeCDTool::Instance();
    if (!timers) return;
    const int id = n == 1 ? timerID1 : n == 2 ? timerID2 : timerID3;
    const std::optional<float> time = timers->TimeOf(id);
    if (!time) return;
    int& left = n == 1 ? timeCD1 : n == 2 ? timeCD2 : timeCD3;
    // The cast drops the fraction: 12.7 seconds gives 12 and 0.9 gives 0, so an offer is due just
    // under a second before its timer reaches zero.
    left = static_cast<int>(*time);
    if (left > 0) return;
    DataManager* dm = DataManager::Instance();
    // Offer 3 is the speed-up. While one runs the timer is not deleted, so the button waits and a
    // later Poll looks again.
    if (n == 3 && dm->isAddSpeed) return;
    switch (n) {
        case 1:
            cd1Over = true;
            ShowButton(0, 1);
            timers->DeleteTimerByID(id);
            // Reset before the polling starts: the flag may still be true from the last release,
            // and would start a new countdown while this button is on the strip.
            dm->canStartCDTest = false;
            RestartPoll(1);
            break;
        case 3:
            cd3over = true;
            ShowButton(2, 3);
            timers->DeleteTimerByID(id);
            dm->canStartCDTest3 = false;
            RestartPoll(3);
            break;
        default:
            // Expiry of offer 2 only sets the flag that ReStartPopCDTime asks for; its button
            // comes from AI_VIP_Car_Reach or from the saved ids.
            cd2over = true;
            timers->DeleteTimerByID(id);
            break;
    }
}

// Looks every kRestartPoll seconds until PopupPanelUIQ::Release has set the offer's flag, then
// starts the full countdown. A release 3 seconds after one look is noticed 7 seconds later. Pass
// only 1 or 3: another number would read offer 3's flag.
void RightADPopuiq::RestartPoll(int n) {
    engine::Delay(this, kRestartPoll, [this, n] {
        DataManager* dm = DataManager::Instance();
        if (n == 1 ? dm->canStartCDTest : dm->canStartCDTest3) StartCountdown(n);
        else RestartPoll(n);
    });
}

void RightADPopuiq::ShowSavedButtons() {
    DataManager* dm = DataManager::Instance();
    if (!dm->systemData) return;
    auto& sd = *dm->systemData;
    // The id is a reference, so the -1 written in the loop reaches the saved data though each
    // Saved is a copy; without it the button would be added again on every Update.
    struct Saved {
        int& id;
        int position;
    };
    for (Saved s : {Saved{sd.idShowCarPopADbtn, 0}, Saved{sd.idShowTuHaoPopADbtn, 2}, Saved{sd.idShowBusPopADbtn, 1}}) {
        if (s.id == -1) continue;
        ShowButton(s.position, s.id);
        s.id = -1;
    }
}

// The position picks the row from list, while the id is only stored in the button: the VIP car
// passes 1 and 2, which means list[1] for offer 2. A negative position becomes a huge size_t and
// is refused.
void RightADPopuiq::ShowButton(int position, int id) {
    if (static_cast<size_t>(position) >= list.size() || !objADBtn) return;
    engine::GameObject* copy = engine::Instantiate(objADBtn.Get(), gameObject());
    if (!copy) return;
    copy->SetActive(true);
    if (ADPopBtnADUIQ* button = copy->GetComponent<ADPopBtnADUIQ>()) button->Init(list[static_cast<size_t>(position)], id);
}

std::vector<ADPopBtnADUIQ*> RightADPopuiq::Buttons() const {
    std::vector<ADPopBtnADUIQ*> out;
    engine::Transform* tr = transform();
    for (size_t i = 0; i < tr->childCount(); ++i)
        if (ADPopBtnADUIQ* b = tr->GetChild(i)->gameObject()->GetComponent<ADPopBtnADUIQ>()) out.push_back(b);
    return out;
}

// ---- OpenRobotAD ----

void OpenRobotAD::Describe(engine::Schema& s) { s.Field("ID", &OpenRobotAD::ID); }

void OpenRobotAD::SendOpenADEvent() { EventManager::Instance().Broadcast<EventType::AD_OpenRobotAD>(ID); }

// ---- CloseRobotAD ----

void CloseRobotAD::Describe(engine::Schema& s) { s.Field("ID", &CloseRobotAD::ID); }

void CloseRobotAD::Start() {
    // These sit on the same object and may be absent, so each is tested before use; without
    // ActionConnectTouchableProgress, Check has no source for connectTarget.
    engine::GameObject* go = gameObject();
    target = go->GetComponent<VoWork::TargetBase>();
    connectDestroy = go->GetComponent<ActionConnectDestroy>();
    connectTouchableProgress = go->GetComponent<ActionConnectTouchableProgress>();
    connectLeave = go->GetComponent<ActionConnectLeave>();
    connectAnimate = go->GetComponent<ActionConnectAnimate>();
    EventManager::Instance().AddListener<EventType::AD_CloseRobotAD>(this, &CloseRobotAD::CloseAD);
    listening_ = true;
}

void CloseRobotAD::OnDestroy() {
    if (listening_) EventManager::Instance().RemoveListener<EventType::AD_CloseRobotAD>(this, &CloseRobotAD::CloseAD);
}

// Besides answering, it stores connectTarget, and true guarantees that the target and its AI are
// non-null, which CloseAD relies on. The connected waypoint must hold an AI and this one none. A
// PassengerDrunk also needs a FrightenCount of at least 0: 0 passes, -1 does not.
bool CloseRobotAD::Check() {
    ActionConnectTouchableProgress* progress = connectTouchableProgress.Get();
    if (progress && !progress->ConnectTargets.empty() && progress->ConnectTargets.front()) {
        connectTarget = progress->ConnectTargets.front();
    } else {
        engine::Transform* parent = transform()->parent();
        engine::Log::Error((parent ? parent->gameObject()->name() : std::string()) + "/" + gameObject()->name() +
                            " 上的 ActionConnectDestroy 组件的 ConnectTargets 参数配置有问题！");
    }
    VoWork::TargetBase* waiting = connectTarget.Get();
    VoWork::TargetBase* own = target.Get();
    if (!waiting || !waiting->AI || (own && own->AI)) return false;
    const VoWork::VoAILerp& ai = *waiting->AI;
    switch (ai.AIName) {
        case VoWork::AIEnum::TestLaJi:
        case VoWork::AIEnum::TestYanWu: return true;
        case VoWork::AIEnum::PassengerDrunk: return ai.FrightenCount >= 0;
        default: return false;
    }
}

void CloseRobotAD::CloseAD(int id, bool watchSuccess) {
    // Every started hook hears the event, whatever its ID. The ID is compared first so that the
    // others do not run Check, which may log an error and change connectTarget.
    if (id != ID || !watchSuccess || !Check()) return;
    if (connectTarget->AI->AIName == VoWork::AIEnum::PassengerDrunk) {
        if (ActionConnectLeave* leave = connectLeave.Get()) leave->ContinueLeaveAndReleaseOccupy();
        if (ActionConnectAnimate* animate = connectAnimate.Get()) {
            const VoWork::TriggerTimeEnum when = animate->TriggerTime;
            if (when == VoWork::TriggerTimeEnum::Both || when == VoWork::TriggerTimeEnum::Reach) animate->ReachConnectAnimate();
            if (when == VoWork::TriggerTimeEnum::Both || when == VoWork::TriggerTimeEnum::Leave) animate->LeaveConnectAnimate();
        }
    } else if (ActionConnectDestroy* destroy = connectDestroy.Get()) {
        destroy->TriggerDestroy();
    }
    if (ActionConnectTouchableProgress* progress = connectTouchableProgress.Get()) progress->HideConnectSign();
}

// ---- CpoyButtonWord ----

void CpoyButtonWord::Start() {
    button = gameObject()->GetComponent<engine::ui::Button>();
    text = gameObject()->GetComponent<engine::ui::Text>();
    if (engine::ui::Button* b = button.Get()) b->onClick.AddListener(this, &CpoyButtonWord::OnClick);
}

void CpoyButtonWord::OnClick() {
    // The text component only has to be present; its content is not read, as the copied number
    // comes from the configuration.
    if (!text) return;
    Clipboard::Bound().SetText(std::string(Veltrix::ConfigManager::chatGroupNumber));
    UIManager::Show<BlackToastViewQ>(std::any(std::string(kCopiedText)), {});
}
