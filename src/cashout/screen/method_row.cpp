/*
 * Lists the payout methods, keeps track of the chosen one and places the edit tip under it. A tap
 * goes from the item, which stores its method in CashOutData, to the row, which marks it and lays
 * the items out again. The first selection and the one after a withdrawal take the same path, so
 * the shared method and the marks change together.
 */
#include "cashout/screen/method_row.h"

#include "cashout/account/account_form.h"
#include "cashout/common/offer.h"
#include "cashout/common/screen_moves.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "state/cashout/cash_out_data.h"
#include "ui/forms/form_manager.h"
#include "ui/moves/timers.h"

namespace pw {
namespace {

constexpr int kSelectAfterMillis = 150;
constexpr int kColumns = 3;
constexpr float kColumnStep = 236, kLineStep = 112;
constexpr float kOneLineHeight = 150, kTipHeight = 109;
constexpr float kTipX = 256, kPointerY = 53;

}  // namespace

PW_COMPONENT(BankItemCtrl);
PW_COMPONENT(EditInfoCtrl);
PW_COMPONENT(BankRctCtrl);

void BankItemCtrl::Init(int index, Ref<BankRctCtrl> row) {
    itemIndex = index;
    bankRctCtrl = row;
    Xuanzhong = Child("Xuanzhong");

    const Account& account = CurrentOffer().userData.accounts.at(index);
    paytype_ = ParseEnum<PayType>(account.type);
    Child("bankName")->SetActive(paytype_.has_value());
    Child("Unknown")->SetActive(!paytype_);
    // Returning before the click is bound leaves an unknown method visible but not selectable.
    if (!paytype_) return Child<Label>("Unknown/Text")->SetText(account.type);
    ShowBadge(*Child<Image>("bankName/sprite"), *paytype_);
    BindClick(GetNode(), &BankItemCtrl::ItemBtnOn);
}

void BankItemCtrl::ItemBtnOn() {
    if (!paytype_) return;
    CashOutData::Instance().UsePayType = *paytype_;
    bankRctCtrl->BankItemOn(itemIndex);
}

void BankItemCtrl::Clean() {
    UndoBindings();
    GetNode().Destroy();
}

void EditInfoCtrl::OnCreate() { BindClick("Bg/EditBtn", &EditInfoCtrl::EditBtnOn); }

void EditInfoCtrl::EditBtnOn() {
    if (const auto form = OpenForm<InformationFormCtrl>(CashOutFormPath::InformationForm))
        form->SetOnlySave();
}

void BankRctCtrl::Init(int itemCount) {
    bankItem = Child("bankItem");
    EditParte = Child("EditRoot/EditParte");
    editInfoCtrl = EditParte->Get<EditInfoCtrl>();
    sanjiao = EditParte->Child("Bg/sanjiao");
    const Ref<Node> AllBankRoot = Child("AllBankRoot");
    for (int index = 0; index < itemCount; ++index) {
        bankItemCtrlList.push_back(AddCopy(*bankItem, AllBankRoot)->Get<BankItemCtrl>());
        bankItemCtrlList.back()->Init(index, this);
    }
    Arrange(std::nullopt);
    AfterMillis(kSelectAfterMillis, {this, &BankRctCtrl::SelectFirst});
}

void BankRctCtrl::SelectFirst() {
    // The row may have been destroyed during the delay.
    if (!Exists()) return;
    for (const Ref<BankItemCtrl>& item : bankItemCtrlList)
        if (!HasSelection()) item->ItemBtnOn();
}

void BankRctCtrl::BankItemOn(int index) {
    selectedIndex = index;
    for (const Ref<BankItemCtrl>& item : bankItemCtrlList) item->ItemSecelShow(index);
    const Account* account = OfferedMethod(index);
    Arrange(account && account->isShowEdit ? selectedIndex : std::nullopt);
}

void BankRctCtrl::HideOtherBankType(PayType type) {
    // Editing is switched off before an item is selected, because BankItemOn would otherwise place
    // the tip again.
    if (auto& offer = CashOutData::Instance().withdrawDetailDTO)
        for (Account& account : offer->userData.accounts) account.isShowEdit = false;

    // If no item has this method, the row is left with no selection.
    selectedIndex.reset();
    for (const Ref<BankItemCtrl>& item : bankItemCtrlList) {
        item->GetNode().SetActive(item->paytype() == type);
        if (item->paytype() == type) item->ItemBtnOn();
    }
    // The selection inside the loop laid out items that were yet to be hidden, so the places are
    // worked out once more.
    Arrange(std::nullopt);
}

void BankRctCtrl::Clean() {
    for (const Ref<BankItemCtrl>& item : std::exchange(bankItemCtrlList, {})) item->Clean();
    // The tip's node is part of this row and goes with it; only its click binding is undone here.
    editInfoCtrl->Clean();
    GetNode().Destroy();
}

// Hidden items take no place. With five items and the tip under item 1, items 3 and 4 drop by 112
// + 109 = 221, and the row is 150 + 112 + 109 = 371 high. The tip's index is compared with places,
// so it holds only while no earlier item is hidden; HideOtherBankType sees to that by ending
// editing.
void BankRctCtrl::Arrange(std::optional<int> tipUnder) {
    const Vec2 first = bankItem->Rect().AnchoredPosition();
    int placed = 0;
    for (const Ref<BankItemCtrl>& item : bankItemCtrlList) {
        if (!item->GetNode().Active()) continue;
        const int line = placed / kColumns, column = placed++ % kColumns;
        const float drop = line * kLineStep + (tipUnder && line > *tipUnder / kColumns ? kTipHeight : 0);
        item->GetNode().Rect().SetAnchoredPosition(first + Vec2(column * kColumnStep, -drop));
    }
    // Subtracting one keeps three items on one line, and the lower bound gives an empty row the
    // height of one line.
    const int furtherLines = std::max(placed - 1, 0) / kColumns;
    SetHeight(GetNode(), kOneLineHeight + furtherLines * kLineStep + (tipUnder ? kTipHeight : 0));

    EditParte->SetActive(tipUnder.has_value());
    if (!tipUnder) return;
    const float itemHight = bankItemCtrlList.at(*tipUnder)->GetNode().Rect().AnchoredPosition().y;
    EditParte->Rect().SetAnchoredPosition({kTipX, itemHight});
    // The pointer is placed relative to the middle column: -236, 0 or 236.
    sanjiao->Rect().SetAnchoredPosition({(*tipUnder % kColumns - 1) * kColumnStep, kPointerY});
}

}  // namespace pw
