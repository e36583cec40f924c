/*
 * Fetches the player's withdrawals when the form opens and draws one row for each. The reply is
 * stored in CashOutData first, and each row then reads its own record from there by index, so the
 * list must be stored before a row is initialised. The rows live until the form closes.
 */
#include "cashout/records/record_list.h"

#include "cashout/common/screen_moves.h"
#include "engine/ui/label.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_data.h"
#include "ui/forms/form_manager.h"

namespace pw {
namespace {

// These values are compared with a record's paymentStatus, so they must match the numbers the
// server sends.
enum PaymentStatus { kApplied = 1, kPaid = 2, kFailed = 3 };

void ShowStatus(Label& label, int status) {
    const auto show = [&](CashOutText text, uint32_t color) {
        label.SetText(TextOf(text));
        label.SetColor(Color::FromHex(color));
    };
    switch (status) {
        case kApplied: return show(CashOutText::Applied, 0x4F5AEA);
        case kPaid: return show(CashOutText::Paid, 0x5AB901);
        case kFailed: return show(CashOutText::Failed, 0xDD2D10);
        // An unknown status only turns the label black; its text stays as the template has it.
        default: return label.SetColor(Color::FromHex(0x000000));
    }
}

}  // namespace

PW_COMPONENT(MyRecordFormItem);
PW_COMPONENT(MyRecordFormCtrl);

void MyRecordFormItem::Init(int index) {
    const WithdrawRecordDTO& record = CashOutData::Instance().withdrawRecordDTOList.value().at(index);
    Child<Label>("TimeText")->SetText(record.payTime);
    Child<Label>("RpText")->SetText(MoneyText(record.currency, record.localMoney));
    ShowStatus(*Child<Label>("GameObject/AppliedText"), record.paymentStatus);
    // The reason line is switched on for failed payments alone; other rows leave it as the
    // template has it.
    if (record.paymentStatus != kFailed) return;

    const Ref<Label> Reason = Child<Label>("GameObject/Reason");
    Reason->SetText(TextOf(CashOutText::FailureReason));
    Reason->GetNode().SetActive(true);
}

void MyRecordFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Bg/Top/CloseBtn", &MyRecordFormCtrl::CloseBtnOn);
    BindClick("Bg/Top/AppealBtn", &MyRecordFormCtrl::AppealBtnOn);
    OpenForm(CashOutFormPath::NetLoading);
    CashOutHttpNet::Instance().WithdrawRecordInfo({this, &MyRecordFormCtrl::WithdrawRecordCallback});
}

void MyRecordFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    // Taking the list out first leaves the form with no references to destroyed rows.
    for (const Ref<MyRecordFormItem>& row : std::exchange(MyRecordFormItemList, {})) row->Clean();
}

void MyRecordFormCtrl::WithdrawRecordCallback(const std::string& reply) {
    // The wait form closes before any check, so a failed reply cannot leave it covering the
    // screen.
    CloseForm(CashOutFormPath::NetLoading);
    if (!SuccessfulContent(reply)) return;
    // A content that cannot be read replaces the list too, so that no earlier one is taken for its answer.
    const auto records = ReadReply<std::vector<WithdrawRecordDTO>>("WithdrawRecordInfo", reply);
    CashOutData::Instance().withdrawRecordDTOList = records;
    // The answer may arrive after the form was closed; it is stored, but no rows are made.
    if (!records || !IsOpen()) return;

    Child("Bg/Empty")->SetActive(records->empty());
    const Ref<Node> Item = Child("Bg/Item"), list = Child<ScrollView>("Bg/ScrollView")->Content();
    for (int index = 0; index < std::ssize(*records); ++index) {
        MyRecordFormItemList.push_back(AddCopy(*Item, list)->Get<MyRecordFormItem>());
        MyRecordFormItemList.back()->Init(index);
    }
}

}  // namespace pw
