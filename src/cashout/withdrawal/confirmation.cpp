/*
 * Shows the chosen withdrawal, sends it and settles the outcome. Show copies the selected tier and
 * method into the form, and sending, debiting and reporting work from those copies. While btning
 * is set, neither another apply click nor Show has any effect; the reply clears it and leads to
 * Complete, AskToUnbind or a toast. Success lowers the tier's remaining count, debits the coins,
 * opens the congratulation form and informs the cash-out screen.
 */
#include "cashout/withdrawal/confirmation.h"

#include <algorithm>

#include "cashout/account/account_rules.h"
#include "cashout/common/offer.h"
#include "cashout/common/screen_moves.h"
#include "cashout/screen/cash_out_screen.h"
#include "cashout/unbinding/device_list.h"
#include "cashout/withdrawal/congratulation.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_data.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"

namespace pw {
namespace {

constexpr float kHeightWithName = 710;

/// Takes one off the tier's count wherever it is kept, unless a newer offer has done so.
void UseUpOnce(const Bracket& sent) {
    const auto lower = [&](Bracket& tier) {
        // If 3 were left when it was sent, a stored 3 becomes 2, while a 2 from a newer offer
        // fails the test and stays. The floor of 1 keeps a count of 0 from going negative.
        if (tier.bracketId == sent.bracketId && tier.remanentFrequency >= std::max(sent.remanentFrequency, 1))
            --tier.remanentFrequency;
    };
    CashOutData& data = CashOutData::Instance();
    // The selection and the offer's list hold separate copies of a tier, so both are lowered. If
    // another tier is selected by now, the id test passes it over.
    if (data.selectedBracket) lower(*data.selectedBracket);
    if (data.withdrawDetailDTO) std::ranges::for_each(data.withdrawDetailDTO->bracketList, lower);
}

}  // namespace

PW_COMPONENT(WithdrawalFormCtrl);

void WithdrawalFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Bg/CloseBtn", &WithdrawalFormCtrl::CloseBtnOn);
    EditAgainBtn = BindClick("Bg/BtnsParent/EditAgainBtn", &WithdrawalFormCtrl::EditAgainBtnOn);
    ApplyBtn = BindClick("Bg/BtnsParent/ApplyBtn", &WithdrawalFormCtrl::ApplyBtnOn);
    // Has to follow the bindings, since it looks up the image and text inside ApplyBtn, and to
    // precede Show, which fills what it finds.
    Find();
    Show();
}

void WithdrawalFormCtrl::Find() {
    AmountValue = Child<Label>("Bg/ListRoot/Amount/AmountValue");
    MethodImage = Child<Image>("Bg/ListRoot/Method/MethodValue");
    AccountValue = Child<Label>("Bg/ListRoot/Account/AccountValue");
    NameObject = Child("Bg/ListRoot/Name");
    NameValue = Child<Label>("Bg/ListRoot/Name/NameValue");
    ApplyBtnImage = ApplyBtn->Get<Image>();
    ApplyText = ApplyBtn->Child<Label>("Text");
}

void WithdrawalFormCtrl::Show() {
    // The reply will be settled with tier_ and method_, so they must not change while it is
    // awaited.
    if (btning) return;
    // With no tier selected, an empty one stands in.
    tier_ = CashOutData::Instance().selectedBracket.value_or(Bracket{});
    method_ = CashOutData::Instance().UsePayType;
    ShowListText();
    ShowButtons();
}

void WithdrawalFormCtrl::ShowListText() {
    const CashOutData& data = CashOutData::Instance();
    if (AccountRules::NeedsName(method_)) {
        SetHeight(*Child("Bg"), kHeightWithName);
        NameObject->SetActive(true);
        NameValue->SetText(data.GetCashoutPayName(method_));
    }
    AccountValue->SetText(data.GetCashoutAccount(method_));
    // The balance is in coins and is shown as money: 5000 coins at a rate of 100 read as 50.
    AmountValue->SetText(MoneyText(tier_.currency, (tier_.balance / CashOutData::exchangeRate).ToString()));
    ShowBadge(*MethodImage, method_);
}

void WithdrawalFormCtrl::ShowButtons() {
    const auto& accounts = CurrentOffer().userData.accounts;
    const auto account = std::ranges::find(accounts, EnumName(method_), &Account::type);
    // If the account is not in the offer, or is marked isShowEdit, both buttons stay. Otherwise
    // only the apply button is left, with another sprite.
    if (account == accounts.end() || account->isShowEdit) return;
    EditAgainBtn->SetActive(false);
    ShowWithdrawSprite(*ApplyBtnImage, "btn_information");
    // Comes after the sprite change, because the size is taken from the sprite then set.
    ApplyBtnImage->SetNativeSize();
}

void WithdrawalFormCtrl::ApplyTime() {
    ShowWithdrawSprite(*ApplyBtnImage, "btn_confirm_grey");
    ApplyText->SetText(fmt::format("{}({})", TextOf(CashOutText::Confirm), allTime));
}

void WithdrawalFormCtrl::CloseBtnOn() {
    CloseSelf();
    ShowToast(CashOutText::NotCompleted);
}

void WithdrawalFormCtrl::EditAgainBtnOn() {
    CloseSelf();
    OpenForm(CashOutFormPath::InformationForm);
}

void WithdrawalFormCtrl::ApplyBtnOn() {
    // Tests and sets the flag in one step, so a second tap sends nothing.
    if (std::exchange(btning, true)) return;
    OpenForm(CashOutFormPath::NetLoading);
    // Begun before the request goes out; Complete debits through it when the reply arrives.
    payment_ = BalanceChange::Begin();
    const CashOutData& data = CashOutData::Instance();
    CashOutHttpNet::Instance().Withdraw({this, &WithdrawalFormCtrl::WithdrawCallback},
                                        {.bracketId = tier_.bracketId,
                                         .payType = EnumName(method_),
                                         .payAccount = data.GetCashoutAccount(method_),
                                         .payName = data.GetCashoutPayName(method_)});
}

// A reply may land after the wait form gave up and the player closed this form: the forms open by then
// are another request's.
void WithdrawalFormCtrl::WithdrawCallback(const std::string& reply) {
    if (IsOpen()) CloseForm(CashOutFormPath::NetLoading);
    // Cleared for each reply, good or bad, so that a refused withdrawal can be sent again.
    btning = false;
    const auto result = ReadReply<WithdrawResultDTO>("Withdraw", reply);
    if (!result) return ShowToast(CashOutText::NetworkError);
    if (result->message == "Success") return Complete();
    if (result->message == "NeedUnbind") return AskToUnbind(*result);
    ShowToast(CashOutText::Refused);
}

// Runs even if the form was closed meanwhile: the server has accepted the withdrawal, so the count
// and the coins must follow.
void WithdrawalFormCtrl::Complete() {
    UseUpOnce(tier_);
    payment_.Debit(tier_.balance);
    if (IsNewcomerTier(tier_)) Report(CashOutStatEvent::first_withdraw_success);
    CloseSelf();
    // The congratulation form starts from the method selected now; this call corrects it to the
    // one that was sent.
    if (const auto form = OpenForm<CongratulationFormCtrl>(CashOutFormPath::CongratulationForm))
        form->ShowNoticeOf(method_);
    // The screen may not be open, and then there is nothing to update.
    if (const auto screen = GetForm<NewCashOutFormCtrl>(CashOutFormPath::NewCashOutForm))
        screen->CashOutSuccess(tier_, method_);
}

// Unbinding does not resend the withdrawal. This form stays open meanwhile, and the player has to
// apply again.
void WithdrawalFormCtrl::AskToUnbind(const WithdrawResultDTO& result) {
    // A player who has walked away from the withdrawal is not asked to pay for making room.
    if (result.boundList.empty() || !IsOpen()) return;
    CashOutData::Instance().UsePayType = method_;  // the list unbinds from the selected method's account
    if (const auto list = OpenForm<UnbindDevicesFormCtrl>(CashOutFormPath::UnbindDevicesForm))
        list->Init(result.boundList, result.unbindConsume, result.maxBindNum);
}

}  // namespace pw
