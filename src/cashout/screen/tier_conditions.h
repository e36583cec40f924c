#pragma once

#include "engine/base/named_enum.h"
#include "ui/forms/bindings.h"

namespace pw {

class Label;

/// What a withdrawal tier may ask of the player.
PW_ENUM(Condition, SignInDays, DailyTasks, Level);

/// The progress toward one condition, with a button that signs in or goes back to the game.
class ConditionItemCtrl final : public Widget {
public:
    void Describe(Fields& fields) override;

    /// A requirement of 0 hides the row.
    void UpdateContent(int required);

private:
    void OnStart() override;
    void OnGoBtnClick();
    void OnAdClosed(bool fromAd, int rewardCount);
    void OnSignedIn(bool accepted);

    Condition condition = Condition::SignInDays;
    Ref<Label> conditionText, goText;
    Ref<Node> goBtn;
    bool isArchievedCondition = false;  // met, or nothing more can be done for it today
    int conditionNum = 0;
    bool signingIn_ = false;
};

/// The panel with the conditions of the selected tier.
class ItemDetailCtrl final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the conditions of the tier at `index`, and gives the panel's new height.
    int UpdateContent(int index);
    void Clean() { GetNode().Destroy(); }

private:
    Ref<Node> Bg, sanjiao;  // the card and its pointer
    Ref<ConditionItemCtrl> signInItem, dailyTasksItem, levelItem;
};

}  // namespace pw
