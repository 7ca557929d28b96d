#pragma once
// The garage of repaired cars: the list of stored cars with the garage's
// capacity and its expansion (GarageUI), one stored car with its 3D picture and
// its sale (GarageCarDialog), and the sale of every stored car at once
// (ScaleCarGarageUI). The sales and the expansion are the actions of
// GaragePanelActions.h.
#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "core/IRewardAdCallBack.h"
#include "data/config/Rows.h"
#include "data/state/CarSaveData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "panels/economy/GaragePanelActions.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

// The list's mode, set by its two toggles; both modes give the same order.
enum class ToggleCType : int { Score = 0, Car = 1 };

// One row of the garage list: the car's picture, its score and the background of its level.
class GarageItemUI : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "GarageItemUI";
    static void Describe(engine::Schema& s) {
        s.Field("scoreText", &GarageItemUI::scoreText)
            .Field("isPerfectImage", &GarageItemUI::isPerfectImage)
            .Field("carImage", &GarageItemUI::carImage)
            .Field("bgList", &GarageItemUI::bgList);
    }

    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::GameObject> isPerfectImage;
    engine::Ref<engine::ui::Image> carImage;
    std::vector<engine::Ref<engine::GameObject>> bgList;  // car levels 1 to 5
    std::shared_ptr<Veltrix::CarSaveData> mData;

    void Init(std::shared_ptr<Veltrix::CarSaveData> item);
    // A tap on the row: the car's dialog.
    void OnSelfClick();
};

class GarageUI : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "GarageUI";
    static constexpr std::string_view TAG = "GarageUI：";
    static void DescribeBindings(Veltrix::ViewBindings<GarageUI>& b);

    engine::Ref<engine::ui::Text> capacityText;
    engine::Ref<engine::ui::Image> capacitySlider;
    engine::Ref<engine::ui::Button> kuojianButton;
    engine::Ref<engine::ui::Button> AllGarageButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::Transform> parentTransform;
    engine::Ref<GarageItemUI> itemPrefab;
    ToggleCType currentType = ToggleCType::Score;
    std::vector<GarageItemUI*> garageItemUIs;
    int currentScore = 0;
    engine::Ref<engine::GameObject> maxImage;
    engine::Ref<engine::ui::Text> levelUpMoney;
    engine::Ref<engine::GameObject> carMaxCountTip;
    engine::Ref<engine::ui::Toggle> toggleScore, toggleCar;

    // Rebuilds the rows from the garage list.
    void Refresh();
    // The expand button, its price and the capacity.
    void RefreshKuojian();
    void Kuojian();
    void SetSocre(bool value);
    void SetCar(bool value);
    void Close();

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override;
    void OnDisable() override;

private:
    void OnCurrency(int kind);
    void RefreshCapacity();
    void StopListening();
    bool listening_ = false;
};

class GarageCarDialog : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "GarageCarDialog";
    // The toast when the shown car is sold by someone else meanwhile.
    static constexpr std::string_view kSoldMeanwhile = "该车俩刚刚出售掉了";
    static void DescribeBindings(Veltrix::ViewBindings<GarageCarDialog>& b);

    engine::Ref<engine::ui::Text> Name, Level, Score;
    engine::Ref<engine::ui::Image> Qualtily;
    engine::Ref<engine::ui::Text> OutPrice;
    engine::Ref<engine::RectTransform> Dragrect;
    engine::Ref<engine::ui::RawImage> carRender;
    engine::Ref<engine::ui::Button> btnSell, closeButton;
    int mId = 0;
    std::shared_ptr<Veltrix::CarSaveData> _saveData;
    const RowPakSpace::CarConfigData* _ConfigData = nullptr;
    bool isOpening = false;

    void OnSellClick();
    void HidePage();

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void OnUpdate() override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
};

class ScaleCarGarageUI : public Veltrix::UI::ViewBase, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "ScaleCarGarageUI";
    static void DescribeBindings(Veltrix::ViewBindings<ScaleCarGarageUI>& b);

    engine::Ref<engine::ui::Text> eigthMoney, eightPrice, originalPrice;
    engine::Ref<engine::ui::Button> btnEightSell, btnWatchAdSell, closeButton;
    // This showing's sale: the summed scores as last computed, and the reward's ask.
    GarageSale allPrice;

    // The total of the stored cars and the two sale texts.
    void CurAllCarPrice();
    void OnEightSell();
    void OnWatchAdSell();
    void Hide();
    void WatchSuccess(int plf) override;
    void WatchFailed(int, int, int) override {}

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
    void OnDestroy() override;

private:
    bool listening_ = false;
};

// Makes the garage row known to template files.
void RegisterGarageWidgets();
