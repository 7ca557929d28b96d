/*
 * Drives the click effect, the press-and-hold tip, the ticker button and the looping coin and
 * scale motions through a running world. Each test builds its widgets under the fixture's canvas,
 * fills in their fields, advances time with Step and reads the outcome from the objects. A
 * simulated press or release is followed by a Step before its effect is checked.
 */
#include "tests/ui/UiFixture.h"

#include <memory>
#include <string>

#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Skeleton.h"
#include "ui/Buttons.h"
#include "ui/Toasts.h"

namespace {

using engine::GameObject;
using uitest::GameUi;

class Effects : public GameUi {
protected:
    Effects() {
        canvas = player.world().CreateObject("TestCanvas", nullptr, true);
        canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = 50;
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
    }
    // Without a parent the object lands on the test canvas. No position is set, so it sits at the
    // centre, where the presses at {540, 960} hit it.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = player.world().CreateObject(name, parent ? parent : canvas, true);
        o->rectTransform()->SetSizeDelta({200, 100});
        return o;
    }
    GameObject* canvas = nullptr;
};

TEST_F(Effects, TheClickEffectPlaysGreenOnceAndRemovesItself) {
    // The effect template: a skeleton with "green" and the self-removing player.
    auto tpl = engine::World::CreateDetached("ClickFx", true);
    auto* sk = tpl->AddComponent<engine::ui::SkeletonGraphic>();
    // The clip lasts 0.5 s: the first quarter-second step leaves it halfway, the second reaches
    // its end, and the third leaves room for the removal.
    sk->skeletonData = engine::ui::SkeletonData::Parse("fx", R"({"clips": {"green": 0.5}})", nullptr);
    tpl->AddComponent<BtnClickSkeletonEffect>();
    GameObject* button = Make("LevelUp");
    auto* effect = button->AddComponent<SkeletonEffectBtn>();
    effect->obj = tpl.get();
    effect->ShowEffect();
    ASSERT_EQ(button->childCount(), 1u);
    // Held as a Ref because the object is destroyed during the test: the Ref then tests false,
    // where a raw pointer would dangle.
    engine::Ref<GameObject> fx = button->GetChild(0);
    Step(0.25);
    EXPECT_EQ(fx->GetComponent<engine::ui::SkeletonGraphic>()->CurrentAnimation(), "green");
    Step(0.25);
    Step(0.25);
    EXPECT_FALSE(fx);  // gone at the end of the frame that completed it
    EXPECT_EQ(button->childCount(), 0u);
}

class TipItem : public IRepairTipItem {
public:
    RowPakSpace::WupinConfigData row;
    Veltrix::RepairItemInfo info;
    const RowPakSpace::WupinConfigData* TipConfig() const override { return &row; }
    const Veltrix::RepairItemInfo* TipInfo() const override { return &info; }
};

TEST_F(Effects, TheTipShowsWhilePressedWithTheItemsAdditionIcons) {
    texts[240055] = "额外收益";
    texts[240061] = "车位";
    GameObject* o = Make("Tip");
    o->AddComponent<engine::ui::Image>();
    GameObject* view = Make("TipView", o);
    auto* tip = o->AddComponent<TipButton>();
    for (int i = 0; i < 6; ++i) tip->repairAdditionIcons.emplace_back(Make("Icon" + std::to_string(i), view));
    tip->MoneyText = Make("Money", view)->AddComponent<engine::ui::Text>();
    tip->TipView = view;
    view->SetActive(false);
    TipItem item;
    // Addition ids index the icon list directly, so {1, 4} must leave icons 1 and 4 active and
    // switch off 0, 2, 3 and 5.
    item.row.additionIdList = {1, 4};
    item.info.goodsType = RowPakSpace::GoodsTypeEnum::CheWei;
    tip->currentRepairItem = &item;
    tip->UpdateAdditionIcons();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tip->repairAdditionIcons[static_cast<size_t>(i)]->activeSelf(), i == 1 || i == 4);
    EXPECT_EQ(tip->MoneyText->text(), "车位");
    input().PointerDown({540, 960});
    Step();
    EXPECT_TRUE(view->activeSelf());
    input().PointerUp({540, 960});
    Step();
    EXPECT_FALSE(view->activeSelf());
}

class History : public engine::Component, public IMainPanelHistory {
public:
    static constexpr std::string_view kTypeName = "Test.History";
    int shown = 0;
    void ShowHistory() override { ++shown; }
};

TEST_F(Effects, TheTickerButtonOpensTheMainScreensHistoryWhilePressed) {
    // The button is handed no reference to this component; the test only gives its object the name
    // of the instantiated main panel.
    auto* history = Make("mainPanel(Clone)")->AddComponent<History>();
    GameObject* o = Make("Ticker");
    o->AddComponent<engine::ui::Image>();
    o->AddComponent<ExtraButton>();
    Step();
    input().PointerDown({540, 960});
    Step();
    EXPECT_EQ(history->shown, 1);
    input().PointerUp({540, 960});
    Step();
}

TEST_F(Effects, CoinsAndScalersMoveBackAndForthUntilDisabled) {
    GameObject* o = Make("Coin");
    // Inactive while the fields are set, so both components first become active with their ranges
    // and duration in place.
    o->SetActive(false);
    auto* coin = o->AddComponent<AniCoin>();
    coin->startPos = {0, 0, 0};
    coin->endPos = {0, 100, 0};
    coin->duration = 0.5f;
    auto* pulse = o->AddComponent<AniScaler>();
    pulse->startScale = {1, 1, 1};
    pulse->endScale = {2, 2, 2};
    pulse->duration = 0.5f;
    o->SetActive(true);
    // One full duration reaches the far end (y 100, scale 2). Another 0.25 s is half of the way
    // back, so y is 50.
    Step(0.5);
    EXPECT_FLOAT_EQ(o->rectTransform()->anchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(o->transform()->localScale().x, 2);
    Step(0.25);
    EXPECT_FLOAT_EQ(o->rectTransform()->anchoredPosition().y, 50);  // on its way back
    o->SetActive(false);
    Step(0.25);
    EXPECT_FLOAT_EQ(o->rectTransform()->anchoredPosition().y, 50);  // stopped
}

}  // namespace
