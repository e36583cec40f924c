#pragma once

#include "engine/scene/components/component.h"

namespace pw {

/// Answers the two named messages that the Java side sends to its node: cash mode may have changed, and
/// the user data should be fetched again. It belongs on a node that lasts for the run.
class JavaMessages final : public Component {
private:
    void OnCreate() override;

    void isBonusShow();
    void GetCashoutUserData();
};

}  // namespace pw
