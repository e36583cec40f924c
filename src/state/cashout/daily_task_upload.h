#pragma once

#include "engine/scene/components/component.h"

namespace pw {

/// Tells the server that today's tasks are done, and keeps trying until it has heard or the day ends.
/// It belongs on a node that lasts for the run.
class CashOutTask final : public Component {
private:
    void OnStart() override;
    void OnDestroy() override;
    void OnTasksCompleted();
    static Routine Upload();

    bool listening_ = false;
};

}  // namespace pw
