#pragma once

#include "engine/base/maths/math.h"
#include "engine/ui/layout/layout.h"

namespace pw {

/// Overrides what its node asks of a layout, or keeps the node out of it. Negative sizes override nothing.
class LayoutElement final : public Component, public LayoutSource {
public:
    bool Ignored() const { return ignored_; }
    void SetIgnored(bool ignored);
    void SetMinSize(Vec2 size);
    void SetPreferredSize(Vec2 size);
    void SetFlexibleSize(Vec2 size);

    LayoutSizes Measure(int axis) override { return {min_[axis], preferred_[axis], flexible_[axis]}; }
    int LayoutPriority() const override { return 1; }
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { Layout::Request(GetNode()); }
    void OnDisable() override { Layout::Request(GetNode()); }

private:
    bool ignored_ = false;
    Vec2 min_{-1}, preferred_{-1}, flexible_{-1};
};

/// Gives its node the size that the node's label, image or layout group prefers.
class SizeFitter final : public Component, public LayoutController {
public:
    void SetFit(Axes fit);

    bool Fits(int axis) const { return IsRunning() && Includes(fit_, axis); }
    float FittedSize(int axis) const;

    void Arrange(int axis) override;
    bool ArrangesChildren() const override { return false; }
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { Layout::Request(GetNode()); }
    void OnRectResized() override { Layout::Request(GetNode()); }

private:
    Axes fit_ = Axes::Both;
    Vec2 max_{-1};
};

}  // namespace pw
