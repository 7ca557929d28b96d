/*
 * Runs the workshop view: a grid of held parts, the merge slots, and the merge with its effect. A
 * card's press runs PlaceMergePart, and a slot draws its part when UsedCardForMerge reaches it; a
 * slot's press runs GiveBackMergePart. The merge button runs MergeParts with two callbacks: one
 * empties the slots, the other sends the car model's path to MergeCarShowCtrl and plays the glow
 * that ends in a result panel. MergeHideEffectPanel then stops the glow and removes the model.
 * Closing the view gives back the parts still placed. Bus listeners are added once and removed
 * only if they were added.
 */
#include "panels/economy/CarMerge.h"

#include <algorithm>
#include <functional>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "data/config/ConfigEvents.h"
#include "core/ResourceManager.h"
#include "core/VoResource.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/object/World.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"
#include "panels/economy/CoinUI.h"
#include "panels/economy/MergeResult.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "world/RenderCamera.h"
#include "world/SceneItemManager.h"
#include "ui/ViewFill.h"

using RowPakSpace::CardConfigData;
using Veltrix::ConfigManager;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

using namespace Veltrix::UI::Fill;

namespace {

constexpr int kOpenSound = 101, kClickSound = 102, kMergeSound = 117, kFailSound = 118, kSuccessSound = 119;
// Marks "no newly unlocked car" in nowUnlockCariId; it is written back after the focus, so one
// unlock moves the scene once.
constexpr int kNoCar = -999;
// The effect lasts 0.1 + 6 * 0.6 + 0.2 = 3.9 s from DoEffectCar to the result panel.
constexpr float kFlyTime = 0.3f, kEffectDelay = 0.1f, kPulseTime = 0.6f, kLastPulseTime = 0.2f;
// Where each pulse leaves "_C", high and low in turn; a shorter last step then settles it at 1 or
// 0.
constexpr float kPulses[] = {0.6f, 0.4f, 0.8f, 0.2f, 0.7f, 0.3f};
constexpr float kCardGap = 24;
const char* const kCarModels = "DynamicScenePrefab/Kest_Ron_1/Car/";
// Where the render camera sees a model whole (the garage dialog's spot; the merge
// models are drawn larger than its own).
constexpr engine::Vector3 kStudioSpot{0.98f, -0.37f, 3.95f}, kStudioTurn{-4.834f, 63.318f, -5.77f};
constexpr float kStudioScale = 0.45f;

// The merge overlay in the window: its tint, as strong as its "_C".
engine::Color MergeGlowLook(const engine::Material& m) {
    // A material without "_Color" counts as opaque white. With a tint alpha of 1 and "_C" at 0.6
    // the overlay's alpha is 0.85 * 0.6 = 0.51.
    const auto tint = m.HasColor("_Color") ? m.GetColor("_Color") : engine::Material::Vector4{1, 1, 1, 1};
    return {tint[0], tint[1], tint[2], tint[3] * 0.85f * std::clamp(m.GetFloat("_C"), 0.0f, 1.0f)};
}

// Ordinary parts placed (the special one apart).
int OrdinaryPlaced() {
    DataManager* dm = DataManager::Instance();
    if (!dm->systemData) return 0;
    int n = 0;
    // Ids without a config row are not counted, nor are card types above 4: three ordinary parts
    // and a special one give 3.
    for (int id : dm->systemData->willUseCardMergeList)
        if (const CardConfigData* p = ConfigManager::Instance().GetCardByID(id); p && p->cardType <= 4) ++n;
    return n;
}

}  // namespace

void RegisterWorkshop() {
    engine::RegisterComponent<MergeCarditem>();
    engine::RegisterComponent<UseMergeCarditem>();
    engine::RegisterComponent<MergeCarShowCtrl>();
    engine::RegisterComponent<DevPanel>();
    engine::RegisterComponent<MergeFailCarditem>();
}

// ---- MergeCarditem ----

void MergeCarditem::Init(const CardConfigData& data3, int pingzhi, int num) {
    // A null dataC marks the first Init, so a repeated Init doesn't add the click listener twice.
    // The test must stay ahead of the assignment below.
    if (!dataC)
        if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &MergeCarditem::Btn_Click);
    // Only the address is kept: the row must outlive the card.
    dataC = &data3;
    cardNum = num;
    SetText(txtPingzhi, DorvTool::SetPinZhi(pingzhi));
    SetText(txtNum, std::to_string(num));
    SetText(txtTestDes, Lan(data3.DesID));
    // Qualities count from 1 and the colours from 0: quality 3 takes colimg[2]. A quality outside
    // the list leaves the prefab's colour.
    if (engine::ui::Image* bg = imgBg.Get())
        if (pingzhi >= 1 && static_cast<size_t>(pingzhi) <= colimg.size()) bg->SetColor(colimg[static_cast<size_t>(pingzhi - 1)]);
    SetPicture(imgIcon.Get(), "partPic/" + data3.PathName);
}

void MergeCarditem::OnDestroy() {
    // Without an Init there is no listener to remove.
    if (!dataC) return;
    if (engine::ui::Button* b = btn.Get()) b->onClick.RemoveListener(this, &MergeCarditem::Btn_Click);
}

void MergeCarditem::Btn_Click() {
    DorvTool::PlaySound(kClickSound);
    // The card doesn't change its own count; the grid is rebuilt by DevPanel::SetContent when
    // CardClickForUse arrives.
    if (dataC) Veltrix::Actions::Run(PlaceMergePart(*dataC));
}

// ---- UseMergeCarditem ----

void UseMergeCarditem::Awake() {
    EventManager& bus = EventManager::Instance();
    bus.AddListener<EventType::UsedCardForMerge>(this, &UseMergeCarditem::UsedCardForMerge);
    bus.AddListener<EventType::MergeAttrackPartCentre>(this, &UseMergeCarditem::MergeAttrackPartCentre);
    if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &UseMergeCarditem::Btn_Click);
    listening_ = true;
    // Starts the slot empty, whatever icon and shadow the prefab was saved with.
    ShowPart(nullptr);
}

void UseMergeCarditem::OnDestroy() {
    // An object destroyed before its Awake ran has nothing registered.
    if (!listening_) return;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<EventType::UsedCardForMerge>(this, &UseMergeCarditem::UsedCardForMerge);
    bus.RemoveListener<EventType::MergeAttrackPartCentre>(this, &UseMergeCarditem::MergeAttrackPartCentre);
    if (engine::ui::Button* b = btn.Get()) b->onClick.RemoveListener(this, &UseMergeCarditem::Btn_Click);
}

bool UseMergeCarditem::Accepts(const CardConfigData& part) const { return MergeRule::SlotOf(part) == partType; }

void UseMergeCarditem::UsedCardForMerge(const CardConfigData* part) {
    // The part this slot held went back already (PlaceMergePart).
    if (part && Accepts(*part)) ShowPart(part);
}

void UseMergeCarditem::Btn_Click() {
    if (!dataC) return;
    DorvTool::PlaySound(kClickSound);
    UnusedCard();
}

void UseMergeCarditem::UnusedCard() {
    if (!dataC) return;
    // The pointer is saved first because Clear sets dataC to null. Clearing before the action
    // means that a second press, or a broadcast during the action, finds the slot already empty.
    const CardConfigData* part = dataC;
    Clear();
    Veltrix::Actions::Run(GiveBackMergePart(*part));
}

void UseMergeCarditem::MergeAttrackPartCentre(engine::Transform* centre) {
    engine::ui::Image* icon = imgIcon.Get();
    engine::World* w = gameObject()->world();
    // A copy flies, not the icon itself, so the slot can be cleared at once. An empty slot sends
    // nothing.
    if (icon && centre && w && dataC) {
        engine::GameObject* copy = w->Instantiate(icon->gameObject(), icon->gameObject()->parent(), false);
        // A weak reference: the copy may be destroyed with the panel before the flight ends.
        engine::Ref<engine::GameObject> held(copy);
        engine::TweenMove(copy->transform(), centre->position(), kFlyTime).OnComplete([held] {
            if (engine::GameObject* c = held.Get()) engine::Destroy(c);
        });
    }
    // Only the display is emptied; the list of placed parts is not touched here.
    Clear();
}

void UseMergeCarditem::Clear() { ShowPart(nullptr); }

void UseMergeCarditem::ShowPart(const CardConfigData* part) {
    dataC = part;
    if (engine::ui::Image* icon = imgIcon.Get()) {
        engine::Color c = colDefault;
        // The alpha alone hides an empty slot's icon; the rest of colDefault is kept.
        c.a = part ? 1.0f : 0.0f;
        icon->SetColor(c);
        if (part) SetPicture(icon, "partPic/" + part->PathName);
        else icon->sprite = nullptr;
    }
    Activate(imgShadow, part != nullptr);
}

// ---- MergeCarShowCtrl ----

void MergeCarShowCtrl::Start() {
    EventManager& bus = EventManager::Instance();
    bus.AddListener<EventType::MergeCarStart>(this, &MergeCarShowCtrl::MergeCarStart);
    bus.AddListener<EventType::MergeCarEnd>(this, &MergeCarShowCtrl::MergeCarEnd);
    listening_ = true;
}

void MergeCarShowCtrl::OnDestroy() {
    if (!listening_) return;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<EventType::MergeCarStart>(this, &MergeCarShowCtrl::MergeCarStart);
    bus.RemoveListener<EventType::MergeCarEnd>(this, &MergeCarShowCtrl::MergeCarEnd);
}

void MergeCarShowCtrl::MergeCarStart(std::string path) {
    Activate(effectObj, true);
    // A second start without an end between them replaces the model instead of leaving two.
    if (engine::GameObject* old = carModel.Get()) engine::Destroy(old);
    // Reset before the load, since the failure path returns early and must not leave a reference
    // to the destroyed model.
    carModel = nullptr;
    engine::Ref<engine::GameObject> tpl = Veltrix::ResourceManager::Instance().LoadPrefab(path);
    engine::World* w = gameObject()->world();
    if (!tpl || !w) {
        engine::Log::Error("MergeCarShowCtrl: no model " + path);
        return;
    }
    // The model stands before the scene's render camera, whose picture the
    // overlay shows, as the garage dialog's car does; without one, in carParent.
    RenderCamera* studio = RenderCamera::instance->Get();
    engine::Transform* parent = studio && studio->targetParent ? studio->targetParent.Get() : carParent.Get();
    carModel = w->Instantiate(tpl.Get(), parent ? parent->gameObject() : gameObject(), false);
    // A model placed under carParent skips this block and keeps the prefab's layer and pose.
    if (studio && parent == studio->targetParent.Get()) {
        // Seen by the render camera alone, on its layer.
        std::function<void(engine::GameObject*)> toStudio = [&](engine::GameObject* o) {
            o->SetLayer(studio->gameObject()->layer());
            // A layer set on an object doesn't pass to its children, so the whole tree is walked.
            for (size_t i = 0; i < o->transform()->childCount(); ++i) toStudio(o->transform()->GetChild(i)->gameObject());
        };
        toStudio(carModel.Get());
        engine::Transform* t = carModel->transform();
        t->SetLocalPosition(kStudioSpot);
        t->SetLocalRotation(engine::Quaternion::Euler(kStudioTurn));
        t->SetLocalScale({kStudioScale, kStudioScale, kStudioScale});
        // The camera draws into the same texture that the RawImage below shows; the two must stay
        // paired.
        if (engine::Camera* cam = studio->mCamera.Get()) cam->targetTexture = studio->cheku;
        if (engine::GameObject* shown = effectObj.Get())
            if (auto* picture = shown->GetComponent<engine::ui::RawImage>()) picture->texture = studio->cheku;
    }
}

void MergeCarShowCtrl::MergeCarEnd() {
    Activate(effectObj, false);
    if (engine::GameObject* m = carModel.Get()) engine::Destroy(m);
    carModel = nullptr;
}

// ---- DevPanel ----

void DevPanel::OnEnable() {
    // Must come first: it sets the content parent and the overlay's material and adds the
    // listeners that the lines below depend on.
    if (!started_) FirstActivation();
    SetContent(1);
    // This tab listens to the event too, so SetContent(1) also runs through the bus. That doesn't
    // double the cards, as SetContent empties the grid first.
    EventManager::Instance().Broadcast<EventType::Btn_Swicth2>(1);
    Activate(allCarUnlockDoneObj, DataManager::Instance()->AllCarUnlockDone());
    if (engine::ui::ScrollRect* r = rect.Get()) r->SetHorizontalNormalizedPosition(0);
}

void DevPanel::FirstActivation() {
    started_ = true;
    engine::RegisterShaderLook("UI/MergeGlow", &MergeGlowLook);
    if (!content) content = transform();
    if (engine::ui::Image* overlay = mergeEffectPanel.Get()) {
        // The overlay's own copy: the effect changes "_C" on it alone.
        mergeMat = overlay->material ? std::make_shared<engine::Material>(*overlay->material)
                                     : std::make_shared<engine::Material>("MergeEffect");
        // Shared with mergeMat, so what SetGlow writes shows on the overlay directly.
        overlay->material = mergeMat;
        overlay->gameObject()->SetActive(false);
    }
    if (engine::ui::Button* b = btnMerge.Get()) b->onClick.AddListener(this, &DevPanel::Btn_Merge_Click);
    EventManager& bus = EventManager::Instance();
    bus.AddListener<EventType::Btn_Swicth2>(this, &DevPanel::SetContent);
    bus.AddListener<EventType::CardClickForUse>(this, &DevPanel::SetContent);
    bus.AddListener<EventType::ReSetAllUnusedCardForDevPanelClose>(this, &DevPanel::ResetAllUnused);
    bus.AddListener<EventType::MergeHideEffectPanel>(this, &DevPanel::EndEffect);
}

void DevPanel::OnDestroy() {
    // A tab that was never enabled added no listeners.
    if (!started_) return;
    effect_.Kill();
    if (engine::ui::Button* b = btnMerge.Get()) b->onClick.RemoveListener(this, &DevPanel::Btn_Merge_Click);
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<EventType::Btn_Swicth2>(this, &DevPanel::SetContent);
    bus.RemoveListener<EventType::CardClickForUse>(this, &DevPanel::SetContent);
    bus.RemoveListener<EventType::ReSetAllUnusedCardForDevPanelClose>(this, &DevPanel::ResetAllUnused);
    bus.RemoveListener<EventType::MergeHideEffectPanel>(this, &DevPanel::EndEffect);
}

void DevPanel::Update() {
    // Checked each frame, so the button follows the placed parts without an event of its own.
    // Three ordinary parts and a special one are not enough.
    const bool can = OrdinaryPlaced() >= 4 && !DataManager::Instance()->AllCarUnlockDone();
    if (engine::ui::Button* b = btnMerge.Get()) b->gameObject()->SetActive(can);
    Activate(btnMergeNotClickObj, !can);
}

void DevPanel::SetContent(int partType) {
    for (auto& card : list)
        if (MergeCarditem* c = card.Get()) {
            // Out of the guide's and the finger's sight at once; gone at the frame's end.
            c->gameObject()->SetActive(false);
            engine::Destroy(c->gameObject());
        }
    // Cleared before the early return below, so the list never keeps cards already marked for
    // destruction.
    list.clear();
    // The numbering starts again, so the first card keeps the name ending in 1 that the guide
    // looks for.
    nameIndex = 0;
    shownType = partType;
    Veltrix::MapData* map = DataManager::Instance()->GetMapData();
    engine::World* w = gameObject()->world();
    if (!map || !w || !cardItemObj || !content) return;
    auto addType = [&](int type) {
        const auto* qualities = map->partDict.get(type);
        if (!qualities) return;
        // Qualities with an empty id list are left out, which is what makes ids.front() below
        // valid.
        std::vector<int> held;
        for (const auto& [quality, ids] : *qualities)
            if (!ids.empty()) held.push_back(quality);
        // Sorting through reverse iterators gives descending order: 1, 3, 2 becomes 3, 2, 1.
        std::sort(held.rbegin(), held.rend());
        for (int quality : held) {
            // One card stands for the whole pile: its first id gives the picture and text, its
            // size the number shown.
            const std::vector<int>& ids = *qualities->get(quality);
            const CardConfigData* part = ConfigManager::Instance().GetCardByID(ids.front());
            if (!part) {
                engine::Log::Warning("DevPanel: unknown part " + std::to_string(ids.front()));
                continue;
            }
            MergeCarditem* card = w->Instantiate(cardItemObj.Get(), content->gameObject(), false);
            // Under the effect's overlay, which covers the tab while it plays.
            if (engine::ui::Image* overlay = mergeEffectPanel.Get();
                overlay && overlay->transform()->parent() == content.Get())
                card->transform()->SetSiblingIndex(overlay->transform()->GetSiblingIndex());
            // Counted only once the part is known, so a skipped one leaves no gap in the names or
            // the row.
            ++nameIndex;
            card->gameObject()->SetName(card->gameObject()->name() + std::to_string(nameIndex));
            // Names count from 1, places in the row from 0.
            PlaceCard(card->gameObject(), nameIndex - 1);
            card->Init(*part, quality, static_cast<int>(ids.size()));
            list.emplace_back(card);
        }
    };
    // Types above 4 share one page. nameIndex runs on through the four calls, so their cards form
    // a single row, sorted by quality within each type.
    if (partType > 4) {
        for (int type : {10, 11, 12, 13}) addType(type);
    } else {
        addType(partType);
    }
    if (engine::ui::ScrollRect* r = rect.Get()) r->SetHorizontalNormalizedPosition(0);
}

void DevPanel::PlaceCard(engine::GameObject* card, int n) {
    engine::RectTransform* rt = card->rectTransform();
    const engine::RectTransform* first = cardItemObj ? cardItemObj->gameObject()->rectTransform() : nullptr;
    if (!rt || !first) return;
    const engine::Vector2 origin = first->anchoredPosition(), size = first->sizeDelta();
    // With a card 200 wide the step is 224, so card 2 stands 448 to the right of the template's
    // place.
    rt->SetAnchoredPosition({origin.x + static_cast<float>(n) * (size.x + kCardGap), origin.y});
}

void DevPanel::Btn_Merge_Click() {
    DorvTool::PlaySound(kClickSound);
    Merge(nullptr);
}

Veltrix::ActionOutcome DevPanel::Merge(MergeRule::Rolls* rolls) {
    // The callbacks hold a weak reference, because the panel may be gone when they run.
    engine::Ref<DevPanel> self(this);
    MergeParts::Screen screen;
    screen.fly = [self] {
        DevPanel* p = self.Get();
        if (!p) return;
        DorvTool::PlaySound(kMergeSound);
        // The broadcast must precede the clearing loop: a slot needs its dataC to send an icon
        // flying.
        EventManager::Instance().Broadcast<EventType::MergeAttrackPartCentre>(p->attackPosForMerge.Get());
        for (auto& slot : p->listCardUse)
            if (UseMergeCarditem* s = slot.Get()) s->Clear();
    };
    screen.effect = [self](const MergeRule::Verdict& v) {
        DevPanel* p = self.Get();
        if (!p) return;
        // Kept on the panel for others to read; the effect itself works from the verdict passed
        // on.
        p->isOK = v.ok;
        p->selCar = v.car;
        p->DoEffectCar(v);
    };
    return Veltrix::Actions::Run(MergeParts(std::move(screen), rolls));
}

void DevPanel::SetGlow(float c) {
    if (mergeMat) mergeMat->SetFloat("_C", c);
}

void DevPanel::DoEffectCar(const MergeRule::Verdict& verdict) {
    // A verdict without a car shows no model, but the glow still plays.
    if (verdict.car)
        EventManager::Instance().Broadcast<EventType::MergeCarStart>(std::string(kCarModels) + verdict.car->carMergeModelName);
    // Stops an effect still running, so two sequences never write "_C" at once.
    effect_.Kill();
    effect_ = engine::MakeSequence(this, LifeToken());
    engine::Ref<DevPanel> self(this);
    // The start value is read from the material through a getter, so a step continues from where
    // the glow stands.
    auto glow = [self](float end, float time) {
        return engine::TweenFloat(
                   [self] { return self && self->mergeMat ? self->mergeMat->GetFloat("_C") : 0.0f; },
                   [self](float v) {
                       if (DevPanel* p = self.Get()) p->SetGlow(v);
                   },
                   end, time)
            .SetEase(engine::Ease::InBounce);
    };
    effect_.AppendInterval(kEffectDelay);
    effect_.AppendCallback([self] {
        DevPanel* p = self.Get();
        if (!p) return;
        // Set to 0 before the overlay appears, or it would flash with the strength left by the
        // last effect.
        p->SetGlow(0);
        if (engine::ui::Image* overlay = p->mergeEffectPanel.Get()) overlay->gameObject()->SetActive(true);
    });
    for (float c : kPulses) effect_.Append(glow(c, kPulseTime));
    // Success needs a car as well; an ok verdict without one ends dark and opens the fail panel.
    const bool ok = verdict.ok && verdict.car;
    const RowPakSpace::CarConfigData* car = verdict.car;
    effect_.Append(glow(ok ? 1.0f : 0.0f, kLastPulseTime));
    // The flag and the pointer are captured by value: the verdict is only a reference and may be
    // gone when this runs seconds later.
    effect_.AppendCallback([ok, car] {
        if (ok) {
            DorvTool::PlaySound(kSuccessSound);
            // The any holds a pointer to a const row; the receiver has to cast to exactly that
            // type.
            UIManager::Show<MergeSuccessPanel>(std::any(car), nullptr);
        } else {
            DorvTool::PlaySound(kFailSound);
            UIManager::Show<MergeFailPanelUIQ>();
        }
    });
}

void DevPanel::EndEffect() {
    // Killed first, so no later step can raise the glow again or open a result panel after the
    // reset.
    effect_.Kill();
    SetGlow(0);
    if (engine::ui::Image* overlay = mergeEffectPanel.Get()) overlay->gameObject()->SetActive(false);
    // Makes MergeCarShowCtrl hide its picture and destroy the model.
    EventManager::Instance().Broadcast<EventType::MergeCarEnd>();
}

void DevPanel::ResetAllUnused() {
    for (auto& slot : listCardUse)
        if (UseMergeCarditem* s = slot.Get()) s->UnusedCard();
    // A part no slot shows still goes back.
    DataManager* dm = DataManager::Instance();
    if (!dm->systemData) return;
    // A copy, since giving a part back can change the list while the loop walks it.
    const std::vector<int> left = dm->systemData->willUseCardMergeList;
    for (int id : left)
        if (const CardConfigData* p = ConfigManager::Instance().GetCardByID(id)) Veltrix::Actions::Run(GiveBackMergePart(*p));
}

// ---- CarMergePanelUIQ ----

void CarMergePanelUIQ::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnBack.Get()) b->onClick.AddListener(this, &CarMergePanelUIQ::Btn_Back_Click);
    EventManager& bus = EventManager::Instance();
    bus.AddListener<EventType::Btn_Swicth1>(this, &CarMergePanelUIQ::SwitchPanle);
    listening_ = true;
    // Sent after the listener is added, so this view hears it as well and opens on the Develop
    // tab.
    bus.Broadcast<EventType::Btn_Swicth1>(1);
}

void CarMergePanelUIQ::RemoveListeners() {
    if (!listening_) return;
    // Makes a second call do nothing.
    listening_ = false;
    EventManager::Instance().RemoveListener<EventType::Btn_Swicth1>(this, &CarMergePanelUIQ::SwitchPanle);
}

void CarMergePanelUIQ::OnShow(const std::any&) {
    UIManager::Show<CoinUIInside, CoinPanelLayer>();
    DorvTool::PlaySound(kOpenSound);
}

void CarMergePanelUIQ::SwitchPanle(int panelType) {
    // The numbers are 1 for Develop and 2 for Level-up; any other hides both.
    Activate(panelDev, panelType == 1);
    Activate(panelLvUp, panelType == 2);
}

void CarMergePanelUIQ::Btn_Back_Click() {
    DorvTool::PlaySound(kClickSound);
    UIManager::Hide<CarMergePanelUIQ, PopupPanelLayerSetting>();
}

void CarMergePanelUIQ::AnimateOut(Veltrix::UI::Action finish) {
    UIManager::Hide<CoinUIInside, CoinPanelLayer>();
    // The parts go back before the closing animation starts, not after it.
    EventManager::Instance().Broadcast<EventType::ReSetAllUnusedCardForDevPanelClose>();
    // The callback captures only `finish`, not the view, so it doesn't depend on the view
    // outliving finish().
    PlayChildAnimationsOut([finish = std::move(finish)] {
        if (finish) finish();
        DataManager* dm = DataManager::Instance();
        // The focus on a new car waits until the view has closed. The id is reset even when there
        // is no scene manager, so it can't trigger a focus at a later close.
        if (dm->nowUnlockCariId != kNoCar) {
            if (SceneItemManager* scene = SceneItemManager::Instance()) scene->NewCarCreateFocus(dm->nowUnlockCariId);
            dm->nowUnlockCariId = kNoCar;
        }
    });
}
