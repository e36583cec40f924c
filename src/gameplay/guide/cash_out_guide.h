#pragma once

#include "engine/scene/components/component.h"

namespace pw {

/// Dims a screen but for its cash bar, so that the player taps that and meets the cash-out screen.
class GuideCtrl final : public Component {
public:
    /// None unless the screen that carries it is open.
    static Ref<GuideCtrl> Instance();

    /// Does nothing outside cash mode, where a tap on the bar would lead nowhere.
    void ShowCashOutGuide();
    void HideCashOutGuide();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Node> bonusBarTrans, bonusBarPreParent;
    Ref<Node> overlay_;
    bool isShowing = false;
};

}  // namespace pw
