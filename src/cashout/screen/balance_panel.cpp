/*
 * Draws the balance twice, as coins and as money, and redraws both on each BonusChange event. Init
 * finds the labels and the currency symbol first, because GuideShow uses them.
 */
#include "cashout/screen/balance_panel.h"

#include "cashout/common/screen_moves.h"
#include "engine/ui/label.h"
#include "state/cashout/cash_out_data.h"
#include "state/cashout/display/number_format.h"

namespace pw {

PW_COMPONENT(AccountBalanceCtrl);

void AccountBalanceCtrl::Init() {
    fuhao = CashOutData::Instance().CurrencySymbol();
    allMoney = Child<Label>("Bg/allMoney");
    hadMoney = Child<Label>("Bg/oldMoney/Text");
    GuideShow();
    Listen(CashOutEventName::BonusChange, &AccountBalanceCtrl::GuideShow);
}

void AccountBalanceCtrl::GuideShow() {
    using namespace CashOutNumberFormatUtil;
    const Decimal coins = CashOutData::Instance().Bonus();
    hadMoney->SetText("x" + FormatCashoutBalance(coins));
    // Coins become money by dividing by exchangeRate; the stored balance stays in coins.
    allMoney->SetText(MoneyText(fuhao, FormatCashoutLocalMoney(coins / CashOutData::exchangeRate)));
}

}  // namespace pw
