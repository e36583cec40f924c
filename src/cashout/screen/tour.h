#pragma once

#include "ui/forms/bindings.h"

namespace pw {

class ScrollView;

/// The cash-out screen's one-time guide. It dims the screen and lights up, a tap at a time, the balance,
/// the methods, the tiers and the withdraw button.
class CashOutTour final : public Widget {
public:
    void Begin(Ref<Node> withdrawButton, Ref<ScrollView> sections);

    /// The withdraw button was tapped, which ends the guide if that is what it asks for.
    void FinishAtLastStep();

private:
    enum class Step { NotStarted, Balance, Methods, Tiers, Button, Done };

    void maskBtnOn();
    void ShowBalance();
    void ShowMethods();
    void ScrollToTiers();
    void ShowTiers();
    void ShowButton();
    void Highlight(Ref<Node> section, Vec2 size, Vec2 offset, std::string_view caption);
    void OnLateFrame() override;

    /// None while the screen waits for a new day's tiers.
    template <class Script>
    Ref<Node> Section() const;

    Ref<Node> maskBtn, maskPoint, maskRect, Tipe;  // the tap area, the cut-out's place and size, the captions
    Ref<Node> withdrawButton_, lit_;
    Ref<ScrollView> sections_;
    Step guideIndex = Step::NotStarted;
};

}  // namespace pw
