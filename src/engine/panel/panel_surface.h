#pragma once

#include <vector>

#include "engine/graphics/drawable.h"

struct ImGuiContext;

namespace pw {

class PanelComponent;

/// The Dear ImGui context of one panel: it feeds it the pointer and draws its lists.
class PanelSurface final : public Drawable {
public:
    explicit PanelSurface(PanelComponent& owner);
    ~PanelSurface() override;

    void RunFrame();

    /// Whether the last pass put a widget or box over the screen point.
    bool Covers(Vec2 point) const;

    Placement Place() const override;
    void Draw(DrawList& list, const Camera* camera) override;

private:
    void RunPass(Vec2 pointer, bool held);

    PanelComponent& owner_;
    ImGuiContext* context_;
    TexturePtr font_;
    std::vector<DrawVertex> vertices_;
    std::vector<Rect> solid_;
};

}  // namespace pw
