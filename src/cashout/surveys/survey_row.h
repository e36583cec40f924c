#pragma once

#include <vector>

#include "engine/graphics/pictures/sprite.h"
#include "state/cashout/records.h"
#include "ui/forms/bindings.h"

namespace pw {

class Image;
class Label;
enum class CashOutText;

/// One survey in the list: when it was taken, what became of it, and the button that claims it.
class SurveyItemCtrl final : public Widget {
public:
    void Init(const PollfishItemDTO& order);
    const PollfishItemDTO& Order() const { return pollfishItemDTO; }

    /// Does nothing unless the order is claimable.
    void ChangeToClaimed();

    void Describe(Fields& fields) override;

private:
    void ShowIcon();
    void ShowUnpaid(CashOutText reason);
    void ShowReward();
    void ShowClaimed();
    void Claim();

    Ref<Image> surveyIconImg;
    std::vector<Sprite> surveyIconSprites;
    Ref<Label> timeText;
    Ref<Image> confirmBtn;
    Ref<Node> redDot;
    Ref<Label> rewardValue;
    Ref<Image> rewardImg;
    Sprite rewardGotSprite;
    Ref<Node> statusObject;
    Ref<Label> statusText;
    Ref<Label> reasonText;
    PollfishItemDTO pollfishItemDTO;
};

}  // namespace pw
