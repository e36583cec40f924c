#pragma once

#include "engine/base/named_enum.h"

// The SDK receives these values by name, so their spelling is part of the protocol.
namespace pw {

/// The game's analytics events.
PW_ENUM(APIstatEvent, show_gameloading_page, show_home_page, click_startGame, click_return,
        show_Hongbao_cashout, show_Hongbao, click_Hongbao, show_Hongbao_get, click_lottery_entrance,
        click_lottery_start, click_lottery_ad, show_lottery, click_share, pass_level, show_fail_page,
        click_fail_revive, show_game_start, show_energy_ad, click_energy_ad, start_time,
        click_success_nextLevel, click_box, show_slot_pop, click_slot_start, click_slot_start_ad,
        click_coin_icon, click_fruit_icon, click_slot_icon, click_cash_icon, click_success_cashout,
        click_lottery_task1, click_lottery_task2, click_lottery_task3, newplayer_step1, newplayer_step2,
        newplayer_step3, cashout_step1, cashout_step2, cashout_step3, cashout_step4, cashout_step5,
        newplayer_cashChest, first_withdraw_success, show_cashChest, show_cashChest_never_got_userdata,
        click_cashChest_ad, show_cashChest_ad_success, click_cashChest_nothanks, cashGet,
        account_format_error);

/// The cash-out module's analytics events.
PW_ENUM(CashOutStatEvent, cashout_step1, cashout_step2, cashout_step3, cashout_step4, cashout_step5,
        first_withdraw_success, click_cashout_entrance, show_newplayer_chest, show_chest,
        show_chest_never_got_userdata, click_chest_ad, chest_ad_success, click_chest_nothanks,
        get_chest_reward, pass_level, account_format_error, account_unbind_show, account_unbind_success,
        click_gameshare_entrance, click_gameshare_open, pollfish_click_entrance, pollfish_click_start,
        pollfish_complete, pollfish_get_reward);

/// The game's advertisement placements.
PW_ENUM(eEntranceType, rewaed_opend_redPacke, close_redPacke_ad, reward_lottery_click_spin,
        fail_onclicke_continu, Lottery_onclicke, Lottery_reward_onclicke, Lottery_willBeIn_onclicke,
        Success_Playbtn_onclicke, reward_add_strength_onclicke, play_success_close_onclicke, box_open_ad,
        car_lock_ad, key_open_box_ad, get_lock_car_ad, wheel_ad, carUnlock_continue_ad, box_continue_ad,
        cashout_signin_ad, cashout_box_open_ad, cashout_nothanks_click_ad, fail_close_click_ad, banner_ads);

/// The cash-out module's advertisement placements.
PW_ENUM(CashOutAdsEntrance, reward_ad_signin, reward_ad_openchest);

}  // namespace pw
