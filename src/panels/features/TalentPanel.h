#pragma once
// The talent tree: fixed node buttons and branch headers laid out in the panel,
// each bound to its talent row by id; the description boxes of the selected node
// with its buy button; the reset pop-up. The pieces talk only through the bus:
// 64 (the selection ring), 65 (show a node's description) and 66 (a node was
// bought). Buying and resetting run through TalentActions.h.
#include <any>
#include <string_view>
#include <vector>

#include "data/config/Rows.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

// Registers the tree's component types (the views are declared with the others).
void RegisterTalentPanel();

// The look of a node's state: locked 3, buyable 2, bought 1, disabled 2; none for another state.
int TalentLookOf(int state);

class TianFuPanekUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "TianFuPanekUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<TianFuPanekUIQ>& b) {
        b.Path("btnBack", &TianFuPanekUIQ::btnBack)
            .Path("btnReset", &TianFuPanekUIQ::btnReset)
            .Path("btnReset", &TianFuPanekUIQ::btnImg)
            .Path("buyDesObjLittle", &TianFuPanekUIQ::buyDesObjLittle)
            .Path("buyDesObjBig", &TianFuPanekUIQ::buyDesObjBig)
            .Path("pointsChip/txtTFHaveNum", &TianFuPanekUIQ::txtTFHaveNum);
    }

    engine::Ref<engine::ui::Button> btnBack;
    engine::Ref<engine::ui::Button> btnReset;
    engine::Ref<engine::GameObject> buyDesObjLittle;
    engine::Ref<engine::GameObject> buyDesObjBig;
    engine::Ref<engine::ui::Text> txtTFHaveNum;
    engine::Ref<engine::ui::Image> btnImg;
    const RowPakSpace::TianFuConfigData* dataC = nullptr;

    void TianFuBtnSelWillBuy(int btnid);
    void Btn_Reset_Click();
    void Btn_Back_Click();

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override;
    void RemoveListeners() override;
    void OnUpdate() override;
    void AnimateIn(Veltrix::UI::Action finish) override;
    void AnimateOut(Veltrix::UI::Action finish) override;

private:
    bool listening_ = false;
};

// A node button: its state's look, the selection ring and the node's icon.
class TianFuBtnItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TianFuBtnItem";
    static void Describe(engine::Schema& s) {
        s.Field("peizhiID", &TianFuBtnItem::peizhiID)
            .Field("unlockObj", &TianFuBtnItem::unlockObj)
            .Field("canBuyObj", &TianFuBtnItem::canBuyObj)
            .Field("noCanBuyObj", &TianFuBtnItem::noCanBuyObj)
            .Field("lvQuanObj", &TianFuBtnItem::lvQuanObj)
            .Field("btn", &TianFuBtnItem::btn)
            .Field("iconList", &TianFuBtnItem::iconList);
    }

    int peizhiID = 100102;
    engine::Ref<engine::GameObject> unlockObj;
    engine::Ref<engine::GameObject> canBuyObj;
    engine::Ref<engine::GameObject> noCanBuyObj;
    engine::Ref<engine::GameObject> lvQuanObj;
    engine::Ref<engine::ui::Button> btn;
    std::vector<engine::Ref<engine::ui::Image>> iconList;
    const RowPakSpace::TianFuConfigData* dataC = nullptr;

    void SwicthObj(int look);
    void SetDefaultBg();
    void SetSelBg();
    void TianFuBtnSwicthSel(int id);
    void TianFuBtnSelBuyDone(int btnid);
    void Btn_CLick();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool started_ = false;
};

// A branch header: open or locked, selectable like a node, never bought.
class TianFuFenLeiItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TianFuFenLeiItem";
    static void Describe(engine::Schema& s) {
        s.Field("peizhiID", &TianFuFenLeiItem::peizhiID)
            .Field("unlockObj", &TianFuFenLeiItem::unlockObj)
            .Field("lockObj", &TianFuFenLeiItem::lockObj)
            .Field("btn", &TianFuFenLeiItem::btn);
    }

    int peizhiID = 100101;
    engine::Ref<engine::GameObject> unlockObj;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::ui::Button> btn;
    const RowPakSpace::TianFuConfigData* dataC = nullptr;

    void SwicthObj(int state);
    void TianFuBtnSwicthSel(int id);
    void Btn_CLick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool started_ = false;
};

// A description box: the selected node's name, lines, cost and state marks,
// and the buy button for a buyable node.
class TianFuDesBtnState : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TianFuDesBtnState";
    static void Describe(engine::Schema& s) {
        s.Field("isBigDes", &TianFuDesBtnState::isBigDes)
            .Field("btnObj", &TianFuDesBtnState::btnObj)
            .Field("imgDuigou", &TianFuDesBtnState::imgDuigou)
            .Field("img2Xuan1", &TianFuDesBtnState::img2Xuan1)
            .Field("imgNeedLast", &TianFuDesBtnState::imgNeedLast)
            .Field("btnBuy", &TianFuDesBtnState::btnBuy)
            .Field("txtCostTF", &TianFuDesBtnState::txtCostTF)
            .Field("txtName", &TianFuDesBtnState::txtName)
            .Field("txtDesList", &TianFuDesBtnState::txtDesList)
            .Field("btnImg", &TianFuDesBtnState::btnImg)
            .Field("imgLeaf", &TianFuDesBtnState::imgLeaf);
    }

    bool isBigDes = false;
    engine::Ref<engine::GameObject> btnObj;
    engine::Ref<engine::GameObject> imgDuigou;
    engine::Ref<engine::GameObject> img2Xuan1;
    engine::Ref<engine::GameObject> imgNeedLast;
    engine::Ref<engine::ui::Button> btnBuy;
    engine::Ref<engine::ui::Text> txtCostTF;
    engine::Ref<engine::ui::Text> txtName;
    std::vector<engine::Ref<engine::ui::Text>> txtDesList;
    engine::Ref<engine::ui::Image> btnImg;
    engine::Ref<engine::ui::Image> imgLeaf;
    const RowPakSpace::TianFuConfigData* dataC = nullptr;

    void TianFuBtnSelWillBuy(int btnid);
    void Btn_Buy_Click();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

// The description background: 680 wide, taller for a branch's last node.
class MyTestVerticalLayout : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MyTestVerticalLayout";
    static void Describe(engine::Schema& s) {
        s.Field("heightLittle", &MyTestVerticalLayout::heightLittle)
            .Field("heightBig", &MyTestVerticalLayout::heightBig)
            .Field("rect", &MyTestVerticalLayout::rect);
    }
    static constexpr float kWidth = 680;

    float heightLittle = 870;
    float heightBig = 970;
    engine::Ref<engine::RectTransform> rect;
    float height = 0;
    const RowPakSpace::TianFuConfigData* dataC = nullptr;

    void TianFuBtnSelWillBuy(int btnid);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool started_ = false;
};

// The reset pop-up: the points it gives back, the exp it costs (the master row
// of the reset count, at most 20), free while a guide stage runs.
class TianFuResetPanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "TianFuResetPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<TianFuResetPanelUIQ>& b) {
        b.Path("btnBack", &TianFuResetPanelUIQ::btnBack)
            .Path("btnEnter", &TianFuResetPanelUIQ::btnEnter)
            .Path("btnEnter", &TianFuResetPanelUIQ::btnImg)
            .Path("btnEnter/imgExp", &TianFuResetPanelUIQ::imgExp)
            .Path("btnEnter/txtBtnCost", &TianFuResetPanelUIQ::txtBtnCost)
            .Path("Panel/Body/txtDes", &TianFuResetPanelUIQ::txtDes);
    }

    engine::Ref<engine::ui::Button> btnBack;
    engine::Ref<engine::ui::Button> btnEnter;
    engine::Ref<engine::ui::Text> txtDes;
    engine::Ref<engine::ui::Text> txtBtnCost;
    engine::Ref<engine::ui::Image> btnImg;
    engine::Ref<engine::ui::Image> imgExp;
    double costExp = 100;
    int tianfuNum = 0;

    void Btn_Back_Click();
    void Btn_Enter_Click();

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override;
    void OnUpdate() override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
};
