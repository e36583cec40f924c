#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/cashout/records.h"
#include "ui/forms/bindings.h"

namespace pw {

class DangWeiRectCtrl;
class ItemDetailCtrl;
class Label;

/// The cell of one withdrawal tier.
class DangweiItemCtrl final : public Widget {
public:
    void Init(int index, Ref<DangWeiRectCtrl> grid);

    /// Draws the tier as the current offer has it.
    void Show();

    /// A tier that is used up for today shows the time until tomorrow.
    void CountDown(int seconds);

    void ItemBtnOn();
    void Clean();

    /// Marks this cell if it is the selected one.
    void SelectShow(int selected) { xuanZhong->SetActive(selected == index); }

    /// "HH:MM:SS".
    static std::string TransTimeSecondIntToString(int64_t second);

private:
    bool IsUsedUp() const;

    int index = 0;
    Ref<Label> moneyText, remainText;
    Ref<Node> xuanZhong;  // the selection mark
    Bracket bracket;
    Ref<DangWeiRectCtrl> dangWeiRectCtrl;
};

/// The withdrawal tiers in rows of three, with the selected one's conditions under its row.
class DangWeiRectCtrl final : public Component {
public:
    static constexpr int kColumns = 3;

    /// Makes a cell for each tier of the current offer, and soon after selects the first.
    void Init(int tixianDangweiNum);
    void DangweiItemSelect(int index, bool showDetail);
    bool HasSelection() const { return selectedIndex.has_value(); }

    /// Selects the first cell that is shown.
    void nexDangweiAuto();

    /// Scrolls conditions that opened below the visible part into view.
    void RevealDetail();

    void ItemsCountDown(int seconds);
    void RefreshItem();
    void Clean();

private:
    void Resize(int detailHeight);

    Ref<Node> dangWeiPoint;  // holds the rows
    Ref<ItemDetailCtrl> itemDetailCtrl;
    std::vector<Ref<DangweiItemCtrl>> dangweiItemCtrlList;
    std::vector<Ref<Node>> dangweiRowParentList;
    std::optional<int> selectedIndex;
};

}  // namespace pw
