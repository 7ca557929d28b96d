#pragma once
// Layout components of the view templates: a paged scroll view that glides to
// the nearest page after a drag, a bottom strip sized by a fraction of its
// parent, and the bargain panel's background with a big and a little height.
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

class ScrollRectCenterBase : public engine::Component,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
public:
    static constexpr std::string_view kTypeName = "ScrollRectCenterBase";
    static void Describe(engine::Schema& s) {
        s.Field("scrollSpeed", &ScrollRectCenterBase::scrollSpeed).Field("UIGrid", &ScrollRectCenterBase::UIGrid);
    }

    float scrollSpeed = 8;
    engine::Ref<engine::Transform> UIGrid;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    std::vector<float> pageArray;
    float targetPagePosition = 0;
    bool isDrag = false;
    int pageCount = 0;
    int currentPage = 0;
    std::vector<engine::Ref<engine::Transform>> items;

    // After the owner filled the grid.
    void InitPageArray();
    void ClearItems();
    // The owner calls it every frame.
    void OnUpdate();
    void ToLeft();
    void ToRight();
    void SetCurrentPageIndex(int index, bool immediately);
    int GetCurrentPageIndex() const { return currentPage; }
    int GetTotalPages() const { return pageCount; }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

protected:
    void OnConstructed() override;
    void Awake() override;

private:
    void SetScrollPosition(float p);
};

class SetContainerRatio : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SetContainerRatio";
    static void Describe(engine::Schema& s) {
        s.Field("rectDown", &SetContainerRatio::rectDown)
            .Field("ratio", &SetContainerRatio::ratio)
            .Field("minSize", &SetContainerRatio::minSize);
    }
    engine::Ref<engine::RectTransform> rectDown;
    float ratio = 0.75f;
    int minSize = 100;

    // The strip's height for a rectangle of height h.
    float SizeFor(float h) const;

protected:
    void Update() override;
};

class MyTestVerticalLayoutForBargain : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MyTestVerticalLayoutForBargain";
    static void Describe(engine::Schema& s) {
        s.Field("width", &MyTestVerticalLayoutForBargain::width)
            .Field("heightLittle", &MyTestVerticalLayoutForBargain::heightLittle)
            .Field("heightBig", &MyTestVerticalLayoutForBargain::heightBig)
            .Field("rect", &MyTestVerticalLayoutForBargain::rect);
    }
    float width = 660;
    float heightLittle = 679;
    float heightBig = 753;
    engine::Ref<engine::RectTransform> rect;
    float height = 0;

    void SetBig() { height = heightBig; }
    void SetLittle() { height = heightLittle; }

protected:
    void Start() override { height = heightBig; }
    void Update() override;
};
