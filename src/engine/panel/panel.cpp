/*
 * Draws a developer's panel with Dear ImGui, placing widgets at given rectangles instead of in its
 * own layout. Each widget or box also records its rectangle in `solid_`, which marks where the
 * panel takes the pointer. A component creates its surface on its first late frame and joins a
 * per-run list, which AnyCovers searches for a running panel under a point.
 */
#include "engine/panel/panel.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "engine/base/lifetime/per_run.h"
#include "engine/panel/panel_surface.h"

namespace pw {
namespace {

constexpr float kBoxRounding = 4;
constexpr ImU32 kBoxColor = IM_COL32(20, 22, 38, 200);

/// Those that have been shown in this run.
struct ShownPanels : std::vector<Ref<PanelComponent>> {};

ImVec2 ToPoint(Vec2 point) { return {point.x, point.y}; }

void DrawText(Vec2 corner, std::string_view text, Color color, float wrapWidth) {
    if (text.empty()) return;
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, ToPoint(corner),
                                        ImGui::GetColorU32({color.r, color.g, color.b, color.a}), text.data(),
                                        text.data() + text.size(), wrapWidth);
}

}  // namespace

// A framed widget is as high as its text and padding, so the padding makes up the rectangle's height.
void Panel::Begin(const Rect& rect) {
    // The count of earlier rectangles serves as the id, so two buttons with the same text stay
    // apart. Adding or dropping a widget or box shifts the ids of those after it.
    ImGui::PushID(static_cast<int>(solid_.size()));
    solid_.push_back(rect);
    ImGui::SetCursorScreenPos(ToPoint(rect.Min()));
    // A height of 30 with a font of 14 gives a padding of 8 above and below; a rectangle lower
    // than the font gets none.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(2, std::max(0.f, (rect.height - ImGui::GetFontSize()) / 2)));
}

void Panel::End() {
    ImGui::PopStyleVar();
    ImGui::PopID();
}

bool Panel::Button(const Rect& rect, std::string_view text) {
    Begin(rect);
    const bool clicked = ImGui::Button(std::string(text).c_str(), ToPoint(rect.Size()));
    End();
    return clicked;
}

void Panel::Label(const Rect& rect, std::string_view text, Color color) {
    DrawText(rect.Min(), text, color, rect.width);
}

float Panel::Slider(const Rect& rect, float value, float min, float max) {
    Begin(rect);
    ImGui::SetNextItemWidth(rect.width);
    // Changes the local copy, so the caller has to store the returned value. The flags rule out
    // typed input and keep the value from being rounded to the two decimals shown.
    ImGui::SliderFloat("##slider", &value, min, max, "%.2f",
                       ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
    End();
    return value;
}

bool Panel::Toggle(const Rect& rect, bool on, std::string_view text) {
    Begin(rect);
    ImGui::Checkbox(std::string(text).c_str(), &on);
    End();
    return on;
}

void Panel::Box(const Rect& rect, std::string_view title) {
    solid_.push_back(rect);
    ImGui::GetWindowDrawList()->AddRectFilled(ToPoint(rect.Min()), ToPoint(rect.Max()), kBoxColor,
                                              kBoxRounding);
    if (title.empty()) return;
    const float width = ImGui::CalcTextSize(title.data(), title.data() + title.size()).x;
    DrawText({rect.Center().x - width / 2, rect.y + kBoxRounding}, title, {}, 0);
}

PanelComponent::PanelComponent() = default;
// Defined here because the header merely declares PanelSurface, and deleting it needs the whole
// type.
PanelComponent::~PanelComponent() = default;

bool PanelComponent::AnyCovers(Vec2 point) {
    return std::ranges::any_of(PerRun<ShownPanels>(), [point](const Ref<PanelComponent>& panel) {
        // The reference is tested first, as the list may still hold panels that are gone. A listed
        // panel has its surface already, since OnLateFrame creates it before listing.
        return panel && panel->IsRunning() && panel->surface_->Covers(point);
    });
}

void PanelComponent::OnLateFrame() {
    if (!surface_) {
        surface_ = std::make_unique<PanelSurface>(*this);
        // Dead entries are cleared whenever a panel joins, so the list does not grow with each one
        // replaced.
        std::erase_if(PerRun<ShownPanels>(), [](const Ref<PanelComponent>& panel) { return !panel; });
        PerRun<ShownPanels>().push_back(this);
    }
    surface_->RunFrame();
}

}  // namespace pw
