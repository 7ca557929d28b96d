/*
 * Prepares the UI at start-up in two parts. RegisterUiFramework registers the component types and
 * declares the layers and views, so that they can be found by id later. BindUiSeams gives the game
 * an object through which lower code opens and closes views by id, and which passes the calls on
 * to UIManager or straight to the canvas.
 */
#include "ui/UIRegister.h"

#include "core/Game.h"
#include "core/Screens.h"
#include "core/SoundComponents.h"
#include "engine/render/Render.h"
#include "engine/ui/Register.h"
#include "ui/Buttons.h"
#include "ui/LayerBase.h"
#include "ui/MultiLanguage.h"
#include "ui/SampleViews.h"
#include "ui/Screen.h"
#include "ui/ScrollWidgets.h"
#include "ui/Toasts.h"
#include "ui/UIAttribute.h"
#include "ui/UIManager.h"

void RegisterUiFramework() {
    using Veltrix::UIAttribute;
    engine::ui::RegisterUiComponents();
    engine::RegisterRenderComponents();  // the canvas camera
    RegisterSoundComponents();
    // Declaration order breaks ties of equal sorting orders.
    UIAttribute::DeclareLayer<DefaultLayer>(-9999);
    UIAttribute::DeclareLayer<TestLayer01>(1);
    UIAttribute::DeclareLayer<TestLayer02>(2);
    UIAttribute::DeclareLayer<TestLayer03>(3);
    UIAttribute::DeclareLayer<MainPanelLayer>(98);
    UIAttribute::DeclareLayer<PopupPanelLayer>(99);
    UIAttribute::DeclareLayer<PopupPanelLayerSetting>(101);
    UIAttribute::DeclareLayer<CoinPanelLayer>(1099);

    // The layer is given by its id, so the string must equal the class name of a declared layer.
    // Its order, 101, lies between the 99 of PopupPanelLayer and the 1099 of CoinPanelLayer.
    UIAttribute::DeclareView<BlackToastView>("Prefabs/UI/BlackToast", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<BlackToastViewQ>("Prefabs/UI/BlackToastq", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<BlackToastViewQ2>("Prefabs/UI/BlackToastq2", "PopupPanelLayerSetting");
    // No layer is named for these two, so FindViewLayers leaves them out.
    UIAttribute::DeclareView<Veltrix::UI::MainView>("Common/Prefabs/UI/MainView/MainView");
    UIAttribute::DeclareView<TestView01>("Prefab/UIView/TestView01");

    // DeclareLayer and DeclareView register their own types as components; the types below are
    // neither, so they are registered one by one.
    engine::RegisterComponent<Veltrix::UI::Screen>();
    engine::RegisterComponent<Veltrix::UI::FrameCloseButton>();
    engine::RegisterComponent<MyButton>();
    engine::RegisterComponent<TipButton>();
    engine::RegisterComponent<TabBtn>();
    engine::RegisterComponent<TabBtnMerge>();
    engine::RegisterComponent<TabBtnTuJian>();
    engine::RegisterComponent<ExtraButton>();
    engine::RegisterComponent<SkeletonEffectBtn>();
    engine::RegisterComponent<BtnClickSkeletonEffect>();
    engine::RegisterComponent<AniCoin>();
    engine::RegisterComponent<AniScaler>();
    engine::RegisterComponent<ScrollRectCenterBase>();
    engine::RegisterComponent<SetContainerRatio>();
    engine::RegisterComponent<MyTestVerticalLayoutForBargain>();
    engine::RegisterComponent<TextMulLanguage>();
    engine::RegisterComponent<MultiLanTextMesh>();
    engine::RegisterComponent<TxtMulManager>();
}

namespace {
// Every view a lower layer opens goes through here by its declared name: the
// view's own class lives above this layer.
class UiScreens final : public Screens {
public:
    // The message travels as a std::string, the very type BlackToastViewQ casts its data to.
    void ShowTipBar(const std::string& message) override {
        Veltrix::UI::UIManager::Show<BlackToastViewQ>(std::any(message), nullptr);
    }
    void Show(std::string_view view, std::any data) override {
        using Veltrix::UI::UIManager;
        const std::string id(view);
        // ShowById takes no data, so a show with data goes to the canvas directly. Just the
        // data-less way enters the id in the open-view list; Hide works for both, as erasing an id
        // that is not listed does nothing.
        if (!data.has_value()) UIManager::ShowById(id);
        else if (Veltrix::UI::Screen* s = UIManager::Instance().GetScreen()) s->Show(id, std::move(data), nullptr);
    }
    void Hide(std::string_view view) override { Veltrix::UI::UIManager::HideById(std::string(view)); }
};
}  // namespace

void BindUiSeams(secondgear::Game& game) { game.Bind<Screens>(std::make_unique<UiScreens>()); }
