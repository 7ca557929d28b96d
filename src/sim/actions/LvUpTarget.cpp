/*
 * Feeds the stay time, money and fills of the room item named by ID into the effect actions on the
 * same object. Awake looks those actions up once, and the item events then lead through
 * ForceUpdateTarget to one update for each kind of effect found. The has-flags set in Awake decide
 * which updates run, so an action added to the object later is not picked up.
 */
#include "sim/actions/LvUpTarget.h"

#include "core/EventManager.h"
#include "data/state/DataManager.h"
#include "sim/actions/FeedbackActions.h"
#include "sim/agents/VoAILerp.h"

using Veltrix::EventManager;
using Veltrix::EventType;

void LvUpTarget::Awake() {
    progress = GetComponent<ActionEffectProgress>();
    hasProgress = static_cast<bool>(progress);
    moneyText = GetComponent<ActionEffectMoneyText>();
    hasMoneyText = static_cast<bool>(moneyText);
    propertyList.clear();
    for (auto* p : gameObject()->GetComponents<ActionEffectProperty>()) propertyList.emplace_back(p);
    hasProperty = !propertyList.empty();
}

void LvUpTarget::OnEnable() {
    // Never removed: the figures follow the item while the waypoint is hidden too.
    auto& bus = EventManager::Instance();
    // These two events carry an item id, which UpdateTarget compares with ID; the event for all
    // items skips that test and refreshes at once.
    bus.AddListener<EventType::G_Update_Item_Lv>(this, &LvUpTarget::UpdateTarget);
    bus.AddListener<EventType::G_Update_Item_Data>(this, &LvUpTarget::UpdateTarget);
    bus.AddListener<EventType::G_UpdateAllItemData>(this, &LvUpTarget::ForceUpdateTarget);
    // The debug event shows a progress time of 1 in place of the item's own; the next one puts the
    // item's time back, as does the next item update.
    bus.AddListener<EventType::Debug_CD1>(this, &LvUpTarget::DebugProgress);
    bus.AddListener<EventType::Debug_CDNormal>(this, &LvUpTarget::UpdateProgress);
}

void LvUpTarget::UpdateTarget(int id) {
    if (id == ID) ForceUpdateTarget();
}

void LvUpTarget::ForceUpdateTarget() {
    if (hasProgress) UpdateProgress();
    if (hasMoneyText) UpdateMoneyText();
    if (hasProperty) UpdatePropertyFill();
}

void LvUpTarget::UpdateProgress() {
    if (hasProgress && progress) progress->UpdateProgress(GetProgress());
}

void LvUpTarget::UpdateMoneyText() {
    if (moneyText) moneyText->money = GetMoney();
}

void LvUpTarget::UpdatePropertyFill() {
    for (auto& p : propertyList)
        if (p) p->addFill = GetPropertyFill(p->ProptyType);
}

float LvUpTarget::GetProgress() const { return Veltrix::Data::DataManager::Instance()->AI().GetCDTime(ID); }

double LvUpTarget::GetMoney() const { return Veltrix::Data::DataManager::Instance()->AI().GetMoney(ID); }

// Kinds other than mood and alcohol have no figure on the item and get a fixed fill of 0.1.
float LvUpTarget::GetPropertyFill(ActionEffectPropertyEnum kind) const {
    const auto& ai = Veltrix::Data::DataManager::Instance()->AI();
    if (kind == ActionEffectPropertyEnum::Mood) return ai.GetMotion(ID);
    if (kind == ActionEffectPropertyEnum::Alcohol) return ai.GetAlcohol(ID);
    return 0.1f;
}

void LvUpTarget::DebugProgress() {
    if (hasProgress && progress) progress->UpdateProgress(1);
}
