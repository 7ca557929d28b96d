/*
 * Snaps a scroll view to evenly spaced pages and sizes two kinds of rectangle on every update.
 * InitPageArray turns the grid's active children into page positions from 0 to 1. Ending a drag,
 * ToLeft, ToRight and SetCurrentPageIndex choose a target from those positions, and OnUpdate eases
 * the scroll view towards it while no drag is on. InitPageArray must therefore run before pages
 * can be chosen.
 */
#include "ui/ScrollWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/UiSystem.h"

// ---- ScrollRectCenterBase ----

void ScrollRectCenterBase::OnConstructed() { items.clear(); }

void ScrollRectCenterBase::Awake() { scrollRect = gameObject()->GetComponent<engine::ui::ScrollRect>(); }

void ScrollRectCenterBase::InitPageArray() {
    engine::Transform* grid = UIGrid.Get();
    if (!grid) return;
    grid->SetLocalPosition({0, 0, 0});
    for (size_t i = 0; i < grid->childCount(); ++i) {
        engine::Transform* c = grid->GetChild(i);
        // Inactive children do not count as pages. Children already listed are skipped, so a
        // repeated call appends only new ones and keeps the earlier order.
        if (!c->gameObject()->activeSelf()) continue;
        bool known = false;
        for (auto& it : items) known = known || it.Get() == c;
        if (!known) items.emplace_back(c);
    }
    pageCount = static_cast<int>(items.size());
    pageArray.assign(static_cast<size_t>(pageCount), 0.0f);
    // Five pages give 0, 0.25, 0.5, 0.75 and 1. A single page gets 0, which avoids dividing by
    // zero.
    for (int i = 0; i < pageCount; ++i)
        pageArray[static_cast<size_t>(i)] = pageCount > 1 ? static_cast<float>(i) / static_cast<float>(pageCount - 1) : 0;
}

void ScrollRectCenterBase::ClearItems() {
    items.clear();
    if (engine::ui::ScrollRect* s = scrollRect.Get()) s->SetHorizontalNormalizedPosition(0);
}

void ScrollRectCenterBase::OnBeginDrag(engine::ui::PointerEventData&) { isDrag = true; }
void ScrollRectCenterBase::OnDrag(engine::ui::PointerEventData&) {}

void ScrollRectCenterBase::OnEndDrag(engine::ui::PointerEventData&) {
    isDrag = false;
    engine::ui::ScrollRect* s = scrollRect.Get();
    if (!s || pageArray.empty()) return;
    const float pos = s->horizontal ? s->horizontalNormalizedPosition() : s->verticalNormalizedPosition();
    // Picks the page nearest to where the drag ended: with pages at 0, 0.5 and 1, a position of
    // 0.7 is 0.2 from the middle page and 0.3 from the last, so page 1 wins.
    int best = 0;
    for (int i = 1; i < static_cast<int>(pageArray.size()); ++i)
        if (std::fabs(pageArray[static_cast<size_t>(i)] - pos) < std::fabs(pageArray[static_cast<size_t>(best)] - pos))
            best = i;  // a tie keeps the lower index
    currentPage = best;
    targetPagePosition = pageArray[static_cast<size_t>(best)];
}

void ScrollRectCenterBase::OnUpdate() {
    engine::ui::ScrollRect* s = scrollRect.Get();
    // During a drag the position belongs to the user, so easing waits for OnEndDrag.
    if (isDrag || !s) return;
    const engine::ui::UiSystem* ui = engine::ui::UiSystem::Of(this);
    // t is the share of the remaining distance covered in this update: speed 4 and a 0.1 s frame
    // give 0.4. The cap at 1 stops a long frame from overshooting, and without a UiSystem t is 0
    // and nothing moves.
    const float t = std::clamp(scrollSpeed * (ui ? ui->clock().deltaTime : 0.0f), 0.0f, 1.0f);
    if (s->horizontal) {
        const float p = s->horizontalNormalizedPosition();
        s->SetHorizontalNormalizedPosition(p + (targetPagePosition - p) * t);
    } else if (s->vertical) {
        const float p = s->verticalNormalizedPosition();
        s->SetVerticalNormalizedPosition(p + (targetPagePosition - p) * t);
    }
}

void ScrollRectCenterBase::ToLeft() {
    // At the first page the call does nothing; pages do not wrap round.
    if (currentPage >= 1) {
        --currentPage;
        targetPagePosition = pageArray[static_cast<size_t>(currentPage)];
    }
}

void ScrollRectCenterBase::ToRight() {
    if (currentPage < pageCount - 1) {
        ++currentPage;
        targetPagePosition = pageArray[static_cast<size_t>(currentPage)];
    }
}

void ScrollRectCenterBase::SetScrollPosition(float p) {
    engine::ui::ScrollRect* s = scrollRect.Get();
    if (!s) return;
    if (s->horizontal) s->SetHorizontalNormalizedPosition(p);
    else if (s->vertical) s->SetVerticalNormalizedPosition(p);
}

void ScrollRectCenterBase::SetCurrentPageIndex(int index, bool immediately) {
    // An index outside the page list is ignored, which also covers a list that is still empty.
    if (index < 0 || index >= static_cast<int>(pageArray.size())) return;
    currentPage = index;
    targetPagePosition = pageArray[static_cast<size_t>(index)];
    if (immediately) {
        // Holding isDrag during the jump keeps OnUpdate from easing the position while it is being
        // set. Without immediately, only the target changes and OnUpdate scrolls there.
        isDrag = true;
        SetScrollPosition(targetPagePosition);
        isDrag = false;
    }
}

// ---- SetContainerRatio ----

float SetContainerRatio::SizeFor(float h) const {
    // With ratio 0.1 and minSize 60, a height of 1000 gives 100, while 400 gives 40, which is
    // raised to 60. The cap at h applies only when the minimum did not.
    float size = h * ratio;
    if (size < static_cast<float>(minSize)) size = static_cast<float>(minSize);
    else if (size > h) size = h;
    return size;
}

void SetContainerRatio::Update() {
    engine::RectTransform* own = transform()->AsRect();
    engine::RectTransform* strip = rectDown.Get();
    if (!own || !strip) return;
    const float size = SizeFor(own->rect().height);
    // These anchors and the bottom pivot pin the strip to the lower edge at full width, so a
    // larger size grows it upwards.
    strip->SetAnchorMin({0, 0});
    strip->SetAnchorMax({1, 0});
    strip->SetPivot({0.5f, 0});
    strip->SetSizeDelta({0, size});
    strip->SetAnchoredPosition3D({0, 0, 0});
}

// ---- MyTestVerticalLayoutForBargain ----

void MyTestVerticalLayoutForBargain::Update() {
    // The size is written again on each update, so a value set elsewhere does not last. It equals
    // the real size only while the rectangle's anchors coincide.
    if (engine::RectTransform* r = rect.Get()) r->SetSizeDelta({width, height});
}
