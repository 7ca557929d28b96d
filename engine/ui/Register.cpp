/*
 * Hands the UI's concrete component types to RegisterComponent, one call each, in a single
 * function. The type argument is all that is passed, so a component's name and fields stay with
 * its own class, and a new one needs just another line here.
 */
#include "engine/ui/Register.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Skeleton.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"

namespace engine::ui {

void RegisterUiComponents() {
    RegisterComponent<Canvas>();
    RegisterComponent<CanvasScaler>();
    RegisterComponent<GraphicRaycaster>();
    RegisterComponent<CanvasGroup>();
    RegisterComponent<RectMask2D>();
    RegisterComponent<Outline>();
    RegisterComponent<Image>();
    RegisterComponent<RawImage>();
    RegisterComponent<Text>();
    RegisterComponent<RichText>();
    RegisterComponent<TextMesh>();
    RegisterComponent<Button>();
    RegisterComponent<Toggle>();
    RegisterComponent<ToggleGroup>();
    RegisterComponent<Slider>();
    RegisterComponent<ScrollRect>();
    // LayoutController and LayoutGroup have type names too but are not listed: both leave
    // ApplyLayout pure, so neither can be instantiated.
    RegisterComponent<LayoutElement>();
    RegisterComponent<HorizontalLayoutGroup>();
    RegisterComponent<VerticalLayoutGroup>();
    RegisterComponent<GridLayoutGroup>();
    RegisterComponent<ContentSizeFitter>();
    RegisterComponent<UiAnimation>();
    RegisterComponent<UiButtonAnimation>();
    RegisterComponent<SkeletonGraphic>();
}

}  // namespace engine::ui
