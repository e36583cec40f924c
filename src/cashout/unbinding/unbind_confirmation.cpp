/*
 * Asks the player to confirm a paid unbinding, sends it and charges the price only once the server
 * reports success. Init supplies the price and ids after opening; a confirm click checks the
 * balance and sends the request, and UnbindCallback turns the reply into a toast or a payment.
 */
#include "cashout/unbinding/unbind_confirmation.h"

#include "cashout/common/screen_moves.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/ui/label.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_data.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"

namespace pw {
namespace {

// Not the form's own, or cancelling and opening it again would send a second request.
RunValue<bool> requestInFlight;

}  // namespace

PW_COMPONENT(UnbindConfirmFormCtrl);

void UnbindConfirmFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    titleText = Child<Label>("Bg/Title");
    consumeNumText = Child<Label>("Bg/ConsumeNum");
    cancelBtn = BindClick("Bg/CancelBtn", &UnbindConfirmFormCtrl::OnCloseBtnClose);
    confirmBtn = BindClick("Bg/ConfirmBtn", &UnbindConfirmFormCtrl::OnConfirmBtnClose);
}

void UnbindConfirmFormCtrl::Init(Decimal price, const std::string& deviceId4Show,
                                 const std::string& fullDeviceId) {
    consumeNum = price;
    // This full id is what the request sends; the masked one goes only into the title.
    deviceId = fullDeviceId;
    titleText->SetText(TextOf(CashOutText::UnbindQuestion, deviceId4Show));
    consumeNumText->SetText(price.ToString());
}

void UnbindConfirmFormCtrl::OnConfirmBtnClose() {
    if (*requestInFlight) return;
    const CashOutData& data = CashOutData::Instance();
    // Checked before the flag is set, so this return does not block later tries. A balance equal
    // to the price is enough.
    if (data.Bonus() < consumeNum) return ShowToast(CashOutText::CannotPayUnbinding);

    *requestInFlight = true;
    payment_ = BalanceChange::Begin();
    // The account follows the pay type in use, which the withdrawal form sets to its own method
    // before it opens the device list.
    CashOutHttpNet::Instance().UnbindDevice(
        {this, &UnbindConfirmFormCtrl::UnbindCallback},
        {.payAccount = data.GetCashoutAccount(data.UsePayType), .mobileId = deviceId});
}

// The flag is cleared before the reply is read, so the player can try again after a failure.
void UnbindConfirmFormCtrl::UnbindCallback(const std::string& reply) {
    *requestInFlight = false;
    const auto result = ReadReply<CommonResultDTO>("UnbindDevice", reply);
    if (!result || result->message == "Failed") return ShowToast(CashOutText::NetworkError);
    if (result->message == "NoEnoughMoney") return ShowToast(CashOutText::CannotPayUnbinding);
    if (result->message == "Success") Complete();
}

void UnbindConfirmFormCtrl::Complete() {
    // The follow-up is static because this form closes on the next line, perhaps before the debit
    // is through.
    payment_.Debit(consumeNum, CloseUncoveredWithdrawal);
    CloseForm(CashOutFormPath::UnbindConfirmForm);
    CloseForm(CashOutFormPath::UnbindDevicesForm);
    Report(CashOutStatEvent::account_unbind_success);
}

// Asked of the balance after the price, which may first have to come from the server.
void UnbindConfirmFormCtrl::CloseUncoveredWithdrawal() {
    const CashOutData& data = CashOutData::Instance();
    // With 1200 coins and a tier of 1000, a price of 300 leaves 900 and the withdrawal form
    // closes; a price of 200 leaves exactly 1000 and it stays.
    if (data.selectedBracket && data.Bonus() < data.selectedBracket->balance)
        CloseForm(CashOutFormPath::WithdrawalForm);
}

}  // namespace pw
