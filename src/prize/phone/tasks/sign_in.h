#pragma once

#include "engine/scene/components/component.h"

namespace pw {

class Image;
class Label;
class PhoneModuieCtrl;

/// One sign-in a day, for as many days as there are tiers. A missed day costs nothing.
namespace DailySignIn {

int DaysClaimed();

/// Whether there is something to claim today, which is then in `PhoneModuieData::PhoneSignRewardConfigDTO`.
bool IsDue();

void MarkClaimed();

}  // namespace DailySignIn

/// The cell of one sign-in day.
class PhoneSignItem final : public Component {
public:
    void Init(PhoneModuieCtrl& page, int index);

    /// Shows whether it lies before, at or after the latest day claimed.
    void ShowType();

private:
    int index = 0;
    Ref<Image> ItemSprite;
    Ref<Label> myText;
};

}  // namespace pw
