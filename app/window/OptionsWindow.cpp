/*
 * Draws the option items as rows of one Dear ImGui window and passes each edit straight to the
 * item's callables. No values are kept here: sliders and check boxes ask for theirs anew in each
 * Draw, so changes made elsewhere show up. Toggle and the window's close button both act on the
 * one shown flag.
 */
#include "OptionsWindow.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "Window.h"

namespace secondgear::window {

void OptionsWindow::Draw(Window& window) {
    if (!shown_) return;
    const float scale = window.uiScale();
    const auto [font, size] = window.fonts().Pick(16.0f * scale);
    ImGui::PushFont(font);
    const float width = std::min(static_cast<float>(window.Width()) - 16, 340.0f * scale);
    const float height = static_cast<float>(window.Height()) - 16;
    // At the right edge: the frame-rate label sits at the top left.
    ImGui::SetNextWindowPos({static_cast<float>(window.Width()) - width - 8, 8}, ImGuiCond_Appearing);
    // Applied only when the window appears, so the user can move and resize it while it is open.
    ImGui::SetNextWindowSize({width, height}, ImGuiCond_Appearing);
    ImGui::SetNextWindowBgAlpha(0.96f);
    bool open = true;
    if (ImGui::Begin(title_.c_str(), &open, ImGuiWindowFlags_NoCollapse)) {
        ImGui::SetWindowFontScale(size / font->FontSize);
        const std::string* category = nullptr;
        int id = 0;
        for (OptionItem& item : items_) {
            // A heading is drawn whenever the category differs from the previous item's, so items
            // of one category must be adjacent or its heading repeats.
            if (!category || *category != item.category) {
                if (category) ImGui::Spacing();
                ImGui::TextDisabled("%s", item.category.c_str());
                ImGui::Separator();
                category = &item.category;
            }
            // Keeps the sliders, which all use "##value", and items with equal labels from sharing
            // an ImGui ID.
            ImGui::PushID(id++);
            switch (item.kind) {
                case OptionItem::Kind::Button:
                    if (ImGui::Button(item.label.c_str(), {-1, 0}) && item.press) item.press();
                    break;
                case OptionItem::Kind::Slider: {
                    float v = item.value ? item.value() : item.min;
                    ImGui::TextUnformatted(item.label.c_str());
                    ImGui::SetNextItemWidth(-1);
                    if (ImGui::SliderFloat("##value", &v, item.min, item.max, "%.0f") && item.set) {
                        const float step = item.step > 0 ? item.step : 1;
                        // Steps count from zero, not from min: with step 5, 12.6 becomes 15. The
                        // clamp comes last, so an end of the range can be set even when it is no
                        // multiple of the step.
                        item.set(std::clamp(std::round(v / step) * step, item.min, item.max));
                    }
                    break;
                }
                case OptionItem::Kind::Check: {
                    bool on = item.on && item.on();
                    if (ImGui::Checkbox(item.label.c_str(), &on) && item.toggle) item.toggle(on);
                    break;
                }
            }
            ImGui::PopID();
        }
    }
    // ImGui needs End even when Begin returned false, so it stands outside the if.
    ImGui::End();
    ImGui::PopFont();
    if (!open) shown_ = false;
}

}  // namespace secondgear::window
