#pragma once

#include "engine/ui/canvas/canvas_part.h"

namespace pw {

/// Fades its node and all under it, and can take them out of the pointer's reach.
class CanvasGroup final : public CanvasPart {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = glm::clamp(alpha, 0.f, 1.f); }

    /// When false, the controls under it are still hit but do nothing.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// When false, the pointer passes through.
    bool TakesHits() const { return takesHits_; }
    void SetTakesHits(bool takes) { takesHits_ = takes; }

    void Modify(CanvasState& state) override;
    void Describe(Fields& fields) override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool takesHits_ = true;
};

}  // namespace pw
