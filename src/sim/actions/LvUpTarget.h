#pragma once
// Ties a waypoint to one room item: feeds the item's figures (stay time, money,
// mood and alcohol fills) to the waypoint's effect actions whenever the item
// changes, and names the item that serves the cars and customers there.
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class ActionEffectProgress;
class ActionEffectMoneyText;
class ActionEffectProperty;
enum class ActionEffectPropertyEnum : int;

class LvUpTarget : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LvUpTarget";
    static constexpr int kExecutionOrder = 6;
    static void Describe(engine::Schema& s) { s.Field("ID", &LvUpTarget::ID); }

    int ID = 0;
    engine::Ref<ActionEffectProgress> progress;
    bool hasProgress = false;
    engine::Ref<ActionEffectMoneyText> moneyText;
    bool hasMoneyText = false;
    std::vector<engine::Ref<ActionEffectProperty>> propertyList;
    bool hasProperty = false;

    void UpdateTarget(int id);
    void ForceUpdateTarget();
    void UpdateProgress();
    void UpdateMoneyText();
    void UpdatePropertyFill();
    float GetProgress() const;
    double GetMoney() const;
    float GetPropertyFill(ActionEffectPropertyEnum kind) const;
    void DebugProgress();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { UpdateTarget(ID); }
};
