#pragma once

#include "prize/phone/tasks/milestone_entry.h"

namespace pw {

/// A way to one more spin: the first entry for an advertisement, the five after it once each for a level.
class MoreItem final : public MilestoneEntry {
private:
    void Show() override;
    void Press() override;

    bool IsVideoEntry() const { return index == 0; }
    const Milestone& GetMilestone() const;
    void OfferVideo();
    void Grant();

    Ref<Label> BtnText;
};

}  // namespace pw
