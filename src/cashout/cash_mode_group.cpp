#include "state/player/key_names.h"
#include "state/rewards/player_data_manager.h"
#include "ui/forms/bindings.h"

namespace pw {

/// Shows its node's children to players in cash mode only.
class CashModeGroup final : public Widget {
    void OnCreate() override {
        Listen(KeyName::BonusShow, &CashModeGroup::Follow);
        Follow();
    }

    void Follow() {
        for (const Ref<Node>& child : GetNode().Children())
            child->SetActive(PlayerDataManger::Instance().IsBuyUser);
    }
};

PW_COMPONENT(CashModeGroup);

}  // namespace pw
