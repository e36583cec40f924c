/*
 * Opens cash-out forms directly and sets the daily-task flag, without the play that would
 * otherwise lead there.
 */
#include "cashout/store/test_hooks.h"

#include "cashout/unbinding/device_list.h"
#include "state/cashout/cash_out_data.h"
#include "ui/forms/form_manager.h"

namespace pw {

PW_COMPONENT(TestCtrl);

void TestCtrl::OpenChest() { OpenForm(CashOutFormPath::OpenChestForm); }

void TestCtrl::OpenUnbindDeviceForm() {
    // Five devices against a maximum of five show the form with its list full, and the fraction in
    // the price shows how decimals are drawn.
    const WithdrawResultDTO sample{.unbindConsume = 100.2_dec,
                                   .maxBindNum = 5,
                                   .boundList = {{"qwhwodqwhfquhu", "Rp 12131"},
                                                 {"qwhwodqwfquhu2e", "Rp 12131"},
                                                 {"qwhwodqwhfquhuwq", "Rp 121"},
                                                 {"qwhwodqwhfquhux", "Rp 12131"},
                                                 {"qwhwodw123", "Rp 12131"}}};
    // If the form does not open, the sample is simply dropped.
    if (const auto form = OpenForm<UnbindDevicesFormCtrl>(CashOutFormPath::UnbindDevicesForm))
        form->Init(sample.boundList, sample.unbindConsume, sample.maxBindNum);
}

void TestCtrl::CompleteDailyTask() { CashOutData::Instance().SetDailyTasksCompletedToday(true); }

}  // namespace pw
