#pragma once

#include <string>

#include "devtools/overlay/probes.h"
#include "ui/input/event_script.h"

namespace pw {

class Label;

/// The overlay of development builds: frame rate, memory and version on a badge that can be dragged about,
/// and that opens the test form.
class UIDebug final : public CUIEventScript {
public:
    void Initialize(Ref<CUIForm> formScript) override;
    void CustomUpdate() override;
    void OnDrag(const PointerEvent& event) override;

    /// Puts the badge under the pointer.
    void SetPosition(const PointerEvent& event);
    /// Limits an anchored position to those at which the badge is wholly in view.
    void OnFpsFixedPosition(const RectTransform& badge, Vec2& position) const;
    void OnFPSClick(Ref<Node> element);
    void OnFPSLongPress(Ref<Node>) {}

    void Describe(Fields& fields) override;

private:
    static constexpr float kMeasurePeriod = 0.5f;

    void OnRectResized() override { KeepBadgeInView(); }
    void KeepBadgeInView();
    void PlaceBadge(Vec2 position);
    void ShowMemory();

    Ref<Label> txtFpsCur, txtFpsMax;
    Ref<Label> txtAssetMenUsed, txtAssetMenTotal;  // the process
    Ref<Label> txtMonoMenUsed, txtMonoMenTotal;    // the heap
    Ref<Label> txtConfigTimeStamp;                 // the version
    Ref<Node> btnFPS;                              // the badge
    EFPSCounter fps = EFPSCounter::Create(kMeasurePeriod);
    GCRuntime gcTools;
    std::string strConfigTimeStamp;
};

}  // namespace pw
