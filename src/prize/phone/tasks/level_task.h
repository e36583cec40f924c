#pragma once

#include <string>

#include "prize/phone/tasks/milestone_entry.h"

namespace pw {

/// A task that pays phone pieces once the player has reached its level.
class SuipianItem final : public MilestoneEntry {
public:
    // The two ends of a claim that is recorded on the reward server. Claims are recorded locally for now.
    void OnRecordReply(const std::string& reply);
    void OnRecordTimeOut();

    bool UserRewardRecordTimeOut = false;  // such a record is pending

private:
    void Show() override;
    void Press() override;

    void Announce(int pieces);
    void MarkClaimed();

    Ref<Node> hadBtn;  // the badge of a task that is done
};

}  // namespace pw
