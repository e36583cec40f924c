/*
 * Registers two handlers under the node's name, and each updates `PlayerDataManger` before it
 * passes the news on.
 */
#include "state/sdk/java_messages.h"

#include "core/events/event_dispatcher.h"
#include "engine/bridge/java.h"
#include "engine/scene/node.h"
#include "state/cashout/cash_out_data.h"
#include "state/device/device_record.h"
#include "state/player/key_names.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/base_sdk.h"

namespace pw {

PW_COMPONENT(JavaMessages);

void JavaMessages::OnCreate() {
    Java::Receive(GetNode().Name(), "isBonusShow", {this, &JavaMessages::isBonusShow});
    Java::Receive(GetNode().Name(), "GetCashoutUserData", {this, &JavaMessages::GetCashoutUserData});
}

void JavaMessages::isBonusShow() {
    Log::Info("安卓调用portal方法");
    // The handler receives no value, so the SDK is asked again. This has to precede the dispatch,
    // or listeners would still read the old mode.
    PlayerDataManger::Instance().IsBuyUser = RizadUdevEza::IsBonusShow();
    EventDispatcher::Dispatch(KeyName::BonusShow);
}

void JavaMessages::GetCashoutUserData() {
    PlayerDataManger::Instance().Utile = std::make_shared<Utile>();
    CashOutData::Instance().GetCashoutUserData();
}

}  // namespace pw
