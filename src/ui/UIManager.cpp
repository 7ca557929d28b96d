/*
 * Hands out the canvas, making it on demand in the bound world, and keeps two tallies: the views
 * showing on each layer, and the ids of open views in DataManager.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "data/state/DataManager.h"
#include "engine/util/Log.h"

namespace Veltrix::UI {

Screen* UIManager::GetScreen() {
    if (Screen* s = _screen.Get()) return s;
    if (!world_) {
        engine::Log::Error("UIManager has no world to make the screen canvas in");
        return nullptr;
    }
    _screen = Screen::CreateScreen(*world_);
    return _screen.Get();
}

engine::Camera* UIManager::GetUICamera() {
    Screen* s = Instance().GetScreen();
    return s ? s->UICamera() : nullptr;
}

void UIManager::AddShowingLayer(const std::string& layerID) {
    auto& dic = ShowingLayerViewCountDic();
    if (int* n = dic.get(layerID)) ++*n;
    else dic.insert_or_assign(layerID, 1);
}

// The count stops at 0 and its entry stays in the map; a layer that was never added is ignored.
void UIManager::RemoveShowingLayer(const std::string& layerID) {
    auto& dic = ShowingLayerViewCountDic();
    if (int* n = dic.get(layerID); n && *n > 0) --*n;
}

void UIManager::AppendOpen(const std::string& id) {
    if (auto* dm = Data::DataManager::Instance()) dm->uiviewNameList.push_back(id);
}

// An id shown twice is listed twice, and one hide erases the first entry only: A, B, A becomes B,
// A.
void UIManager::RemoveOpen(const std::string& id) {
    if (auto* dm = Data::DataManager::Instance()) {
        auto& list = dm->uiviewNameList;
        if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) list.erase(it);
    }
}

}  // namespace Veltrix::UI
