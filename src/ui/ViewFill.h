#pragma once
// The small fills a panel does on its bound objects, each doing nothing when
// the object is gone: shown or hidden, a text, a picture of the resources (a
// missing one logged, the image left without a sprite), a button's state, and
// a text of the text table in the current language.
#include <string>
#include <utility>

#include "core/VoResource.h"
#include "data/config/ConfigManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"

namespace Veltrix::UI::Fill {

inline void Activate(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(on);
}

inline void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (engine::ui::Text* t = text.Get()) t->SetText(std::move(value));
}

inline void SetPicture(engine::ui::Image* img, const std::string& path) {
    if (!img) return;
    img->sprite = VoWork::VoResource::Instance()->LoadRes<engine::Sprite>(path);
    if (!img->sprite) engine::Log::Error("图片没有找见");
}

inline void SetPicture(const engine::Ref<engine::ui::Image>& image, const std::string& path) { SetPicture(image.Get(), path); }

inline void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(on);
}

inline std::string Lan(int id) { return Veltrix::ConfigManager::Instance().GetCurLan(id).value_or(""); }

}  // namespace Veltrix::UI::Fill
