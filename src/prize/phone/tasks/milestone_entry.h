#pragma once

#include <string_view>

#include "ui/forms/bindings.h"

namespace pw {

class Label;
class PhoneModuieCtrl;

/// A level that pays once, and the stored key that says it has.
struct Milestone {
    int level;
    std::string_view claimedKey;

    bool IsClaimed() const;
    void MarkClaimed() const;
    bool IsClaimable(int playerLevel) const { return playerLevel >= level && !IsClaimed(); }
};

/// Base of the page's rows of two lines and a button, which pay at a milestone.
class MilestoneEntry : public Widget {
public:
    void Init(PhoneModuieCtrl& page, int index);

protected:
    /// Called once the widgets are found.
    virtual void Show() = 0;
    virtual void Press() = 0;

    /// Colours the button and names the level on the first line.
    void ShowMilestone(const Milestone& milestone);

    Ref<PhoneModuieCtrl> page_;
    int index = 0;
    int Leve = 0;  // the player's level when the page was built
    Ref<Node> Btn;
    Ref<Label> TitleText1, TitleText2;
};

}  // namespace pw
