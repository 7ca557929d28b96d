#pragma once
// The draw page of the purchase pop-up: the box-opening component, which draws
// the cards as its page opens (through the draw action) and lays them out when
// the opening animation ends, each with the mark of the skill that touched it;
// the card; and the two skill switches of the purchase page with their cooldowns.
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "panels/features/PartDraw.h"
#include "world/ChestOpenEffect.h"

class PartMarketSkillChouKaItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PartMarketSkillChouKaItem";
    static void Describe(engine::Schema& s) {
        s.Field("skillMark1", &PartMarketSkillChouKaItem::skillMark1)
            .Field("skillMark2", &PartMarketSkillChouKaItem::skillMark2)
            .Field("skillMark3", &PartMarketSkillChouKaItem::skillMark3)
            .Field("imgIcon", &PartMarketSkillChouKaItem::imgIcon)
            .Field("txtDes", &PartMarketSkillChouKaItem::txtDes)
            .Field("bgsList", &PartMarketSkillChouKaItem::bgsList);
    }

    engine::Ref<engine::GameObject> skillMark1, skillMark2, skillMark3;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Text> txtDes;
    // One background per quality, at quality - 1.
    std::vector<engine::Ref<engine::GameObject>> bgsList;
    const RowPakSpace::CardConfigData* dataC = nullptr;

    // skillType: 0 none, 1 golden eye, 2 plus one, 3 golden finger.
    void Init(const RowPakSpace::CardConfigData& data3, int skillType);
    void SwitchSkillMarks(int skillType);
};

class PartMarketSkillChouKaBox : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PartMarketSkillChouKaBox";
    static void Describe(engine::Schema& s) {
        s.Field("obj", &PartMarketSkillChouKaBox::obj)
            .Field("content", &PartMarketSkillChouKaBox::content)
            .Field("btnBackMaskObj", &PartMarketSkillChouKaBox::btnBackMaskObj)
            .Field("listDesPos", &PartMarketSkillChouKaBox::listDesPos)
            .Field("effectObj", &PartMarketSkillChouKaBox::effectObj);
    }

    engine::Ref<PartMarketSkillChouKaItem> obj;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> btnBackMaskObj;
    std::vector<engine::Ref<engine::Transform>> listDesPos;
    engine::Ref<ChestOpenEffect> effectObj;
    const RowPakSpace::CardBoxConfigData* dataC = nullptr;
    // This draw: its cards in order, and those a later skill may still touch.
    PartDraw::Result draw;
    std::vector<engine::Ref<engine::GameObject>> insObjList;

    void BornCard();
    void ShowEffect();
    void ShowCardResult();
    void MarketParpenlClearCard();
    // The look of a box: "免费" 1, "初级" 2, "中级" 3, "高级" 4, another 1.
    static int EffectIndex(const RowPakSpace::CardBoxConfigData& box);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

// A skill switch: 1 golden finger, 2 plus one.
class PartMarketSkillItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PartMarketSkillItem";
    static void Describe(engine::Schema& s) {
        s.Field("skillID", &PartMarketSkillItem::skillID)
            .Field("skillOn", &PartMarketSkillItem::skillOn)
            .Field("skillOff", &PartMarketSkillItem::skillOff)
            .Field("btn", &PartMarketSkillItem::btn)
            .Field("txtName", &PartMarketSkillItem::txtName)
            .Field("txtTimer", &PartMarketSkillItem::txtTimer)
            .Field("imgMask", &PartMarketSkillItem::imgMask);
    }

    int skillID = 1;
    engine::Ref<engine::GameObject> skillOn, skillOff;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Text> txtName, txtTimer;
    engine::Ref<engine::ui::Image> imgMask;
    bool canuseSkill = true;

    void Swicth();
    void SwicthSkill();
    void Btn_Click();
    void ClickBuyBoxBtn();
    void UpdateTimerText();
    // The mask's fill for a cooldown of t seconds: full from 300 s.
    static float MaskFill(int t);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ActivationSteps();
    bool listening_ = false;
};
