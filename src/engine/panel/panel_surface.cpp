/*
 * Runs a Dear ImGui context for a panel and turns its output into the engine's own triangles.
 * RunFrame makes one or more passes, and RunPass hands the pointer to the library, lets the owner
 * build its widgets in OnPanel and keeps the solid rectangles that Covers later searches. Draw
 * builds nothing: it converts what the last finished pass rendered. The library works on one
 * current context, so RunPass and Draw select theirs before any other call to it. Its y axis runs
 * down from the top while the screen's runs up, and points cross between the two through Flipped.
 */
#include "engine/panel/panel_surface.h"

#include <imgui.h>

#include <algorithm>
#include <limits>

#include "engine/base/faults.h"
#include "engine/base/time.h"
#include "engine/panel/panel.h"
#include "engine/platform/display/screen.h"
#include "engine/platform/input.h"

namespace pw {
namespace {

constexpr float kShortestPass = 1e-4f;  // seconds; the library refuses a pass that takes no time
constexpr ImGuiWindowFlags kBareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav;

// Asking for the pixels builds the atlas, which has to happen before the context's first NewFrame.
// The pixels stay the atlas's property, so they are not freed here.
TexturePtr BakeFont(ImFontAtlas& atlas) {
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    TexturePtr font = Texture::Create(width, height);
    font->WriteCoverage({0, 0, width, height}, coverage, width);
    return font;
}

/// Solid widgets, to be legible over any scene.
void SetStyle(ImGuiStyle& style) {
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = style.GrabRounding = 4;
    style.FrameBorderSize = 1;
    // Smooth lines are then made of plain geometry. Otherwise they would sample strips baked into
    // the font texture, which need bilinear filtering.
    style.AntiAliasedLinesUseTex = false;
    style.Colors[ImGuiCol_Button] = style.Colors[ImGuiCol_FrameBg] = {0.16f, 0.20f, 0.36f, 0.95f};
    style.Colors[ImGuiCol_ButtonHovered] = style.Colors[ImGuiCol_FrameBgHovered] = {0.22f, 0.28f, 0.48f, 1};
    style.Colors[ImGuiCol_FrameBgActive] = style.Colors[ImGuiCol_FrameBgHovered];
}

// It is its own inverse: on a screen 1334 high, y = 100 becomes 1234, and 1234 becomes 100 again.
Vec2 Flipped(float x, float y) { return {x, Screen::Height() - y}; }

DrawVertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {Flipped(vertex.pos.x, vertex.pos.y),
            {vertex.uv.x, vertex.uv.y},
            {color.x, color.y, color.z, color.w}};
}

}  // namespace

PanelSurface::PanelSurface(PanelComponent& owner) : owner_(owner), context_(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // With null names the library keeps no settings or log file in the working directory.
    io.IniFilename = io.LogFilename = nullptr;
    font_ = BakeFont(*io.Fonts);
    SetStyle(ImGui::GetStyle());
    SetShown(true);
}

PanelSurface::~PanelSurface() { ImGui::DestroyContext(context_); }

// A pass sees one state of the pointer, so a click within a single frame needs a pass for each half.
void PanelSurface::RunFrame() {
    // A press and a release in one frame give three passes: down, up, and the closing one with the
    // button up. OnPanel therefore may run several times a frame. Each event's pass uses the
    // position stored in the event, not where the pointer ended up.
    for (const InputEvent& event : Input::Events()) {
        const bool down = event.kind == InputEvent::Kind::PointerDown;
        if (down || event.kind == InputEvent::Kind::PointerUp) RunPass(event.position, down);
    }
    RunPass(Input::PointerPosition(), Input::PointerHeld());
}

bool PanelSurface::Covers(Vec2 point) const {
    return std::ranges::any_of(solid_,
                               [&](const Rect& rect) { return rect.Contains(Flipped(point.x, point.y)); });
}

void PanelSurface::RunPass(Vec2 pointer, bool held) {
    // Tested for each pass, since OnPanel in an earlier pass of the same frame may have stopped
    // the owner.
    if (!owner_.IsRunning()) return;
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 point = Flipped(pointer.x, pointer.y);
    io.DisplaySize = ImVec2(Screen::Width(), Screen::Height());
    // NewFrame reads these fields, so they have to be set before it.
    io.DeltaTime = std::max(Time::RealDelta(), kShortestPass);
    io.MousePos = {point.x, point.y};
    io.MouseDown[0] = held;

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("panel", nullptr, kBareWindow);
    Panel panel;
    Guarded("panel", [&] { owner_.OnPanel(panel); });
    // Replaced on every pass, so Covers answers for the latest one. The rectangles stay in the
    // library's coordinates, which is why Covers flips the point.
    solid_ = std::move(panel.solid_);
    ImGui::End();
    ImGui::Render();
}

Drawable::Placement PanelSurface::Place() const { return {.sortingOrder = std::numeric_limits<int>::max()}; }

void PanelSurface::Draw(DrawList& list, const Camera*) {
    ImGui::SetCurrentContext(context_);
    // There is no draw data until the first Render of this context.
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !owner_.IsRunning()) return;
    for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
        // Indices count from the start of their own list, so the vertices are converted afresh for
        // each list and shared by its commands.
        vertices_.clear();
        for (const ImDrawVert& vertex : source->VtxBuffer) vertices_.push_back(ToVertex(vertex));
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // The clip holds left, top, right and bottom with y down. The flip makes the bottom
            // the lower y, so it goes into the first corner: at height 1334, top 100 and bottom
            // 200 become y from 1134 to 1234.
            list.SetClip(Rect::Between(Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)));
            list.AddTriangles(font_, vertices_,
                              {source->IdxBuffer.Data + command.IdxOffset, command.ElemCount});
        }
    }
}

}  // namespace pw
