#pragma once

#include <optional>
#include <vector>

#include "state/cashout/pay_type.h"
#include "ui/forms/bindings.h"

namespace pw {

class BankRctCtrl;

/// One payout method on offer. One that the game does not know shows its name, and cannot be chosen.
class BankItemCtrl final : public Widget {
public:
    void Init(int index, Ref<BankRctCtrl> row);
    void ItemBtnOn();
    void Clean();

    /// Marks this item if it is the one at `index`.
    void ItemSecelShow(int index) { Xuanzhong->SetActive(index == itemIndex); }

    std::optional<PayType> paytype() const { return paytype_; }

private:
    int itemIndex = 0;
    Ref<Node> Xuanzhong;  // the selection mark
    Ref<BankRctCtrl> bankRctCtrl;
    std::optional<PayType> paytype_;
};

/// The tip under a method whose account may still be edited.
class EditInfoCtrl final : public Widget {
public:
    void Clean() { UndoBindings(); }

private:
    void OnCreate() override;
    void EditBtnOn();
};

/// The payout methods, three to a line.
class BankRctCtrl final : public Component {
public:
    /// Makes an item for each method of the current offer, and soon after selects the first.
    void Init(int itemCount);
    void BankItemOn(int index);
    bool HasSelection() const { return selectedIndex.has_value(); }

    /// A withdrawal fixes the method and its account.
    void HideOtherBankType(PayType type);

    void Clean();

private:
    void SelectFirst();

    /// Places the shown items, with room for the edit tip under the line of one.
    void Arrange(std::optional<int> tipUnder);

    Ref<Node> bankItem, EditParte, sanjiao;  // the items' pattern, the edit tip and its pointer
    Ref<EditInfoCtrl> editInfoCtrl;
    std::vector<Ref<BankItemCtrl>> bankItemCtrlList;
    std::optional<int> selectedIndex;
};

}  // namespace pw
