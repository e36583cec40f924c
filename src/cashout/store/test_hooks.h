#pragma once

#include "engine/scene/components/component.h"

namespace pw {

/// Short cuts into the cash-out screens, for the buttons of a test layout.
class TestCtrl final : public Component {
public:
    void OpenChest();

    /// With five sample devices.
    void OpenUnbindDeviceForm();
    void CompleteDailyTask();
};

}  // namespace pw
