#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/maths/color.h"
#include "engine/base/maths/math.h"
#include "engine/scene/components/component.h"

namespace pw {

/// The widgets of an immediate-mode panel: each call shows one and tells what the pointer did to it.
/// Rectangles are window pixels from the top left.
class Panel {
public:
    /// True once for each click.
    bool Button(const Rect& rect, std::string_view text);
    void Label(const Rect& rect, std::string_view text, Color color = {});

    /// The value as it is after this pass.
    float Slider(const Rect& rect, float value, float min, float max);
    bool Toggle(const Rect& rect, bool on, std::string_view text);

    /// A dark backing for the widgets that follow, with a title at its top.
    void Box(const Rect& rect, std::string_view title = {});

private:
    friend class PanelSurface;
    Panel() = default;

    void Begin(const Rect& rect);
    void End();

    std::vector<Rect> solid_;  // what takes the pointer: everything but labels
};

class PanelSurface;

/// A component with a developer's panel, drawn over everything while the component is running.
class PanelComponent : public Component {
public:
    PanelComponent();
    ~PanelComponent() override;

    /// Whether a widget or box of a running panel lies over the screen point. No canvas is hit there.
    static bool AnyCovers(Vec2 point);

protected:
    /// Lists the widgets. Called once a frame, and once more for each press and release in it.
    virtual void OnPanel(Panel& panel) = 0;

private:
    friend class PanelSurface;

    void OnLateFrame() final;

    std::unique_ptr<PanelSurface> surface_;
};

}  // namespace pw
