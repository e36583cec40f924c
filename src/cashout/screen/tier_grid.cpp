/*
 * Builds the tier cells in rows and keeps the condition panel under the row of the selected one. A
 * cell stores its tier in CashOutData as the shared selection and then tells the grid, which marks
 * the cells, moves the panel and adjusts its own height. Shortly after Init the grid selects its
 * first active cell by the same path. Each cell holds its own copy of its tier, which Show renews
 * from the stored offer.
 */
#include "cashout/screen/tier_grid.h"

#include "cashout/common/offer.h"
#include "cashout/common/screen_moves.h"
#include "cashout/screen/tier_conditions.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pictures/image.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "state/cashout/cash_out_data.h"
#include "state/cashout/display/number_format.h"
#include "ui/moves/timers.h"

namespace pw {
namespace {

constexpr int kSelectAfterMillis = 100;
constexpr int kRowHeight = 200, kBottomMargin = 40;
constexpr float kUsedUpAlpha = 0.4f;
constexpr float kRevealSeconds = 0.2f, kRevealMargin = 16;

}  // namespace

PW_COMPONENT(DangweiItemCtrl);
PW_COMPONENT(DangWeiRectCtrl);

void DangweiItemCtrl::Init(int position, Ref<DangWeiRectCtrl> grid) {
    index = position;
    dangWeiRectCtrl = grid;
    bracket = CurrentOffer().bracketList.at(index);
    moneyText = Child<Label>("MoneyText");
    remainText = Child<Label>("RemainText");
    xuanZhong = Child("xuanZhong");
    BindClick(GetNode(), [this] {
        // Only a tap scrolls to the panel; the automatic selection calls ItemBtnOn alone and
        // leaves the view where it is. The reveal comes second because it measures the panel that
        // the selection has just placed.
        ItemBtnOn();
        dangWeiRectCtrl->RevealDetail();
    });
    Show();
}

// Newcomer tiers never count as used up here, whatever their remaining number.
bool DangweiItemCtrl::IsUsedUp() const { return !IsNewcomerTier(bracket) && bracket.remanentFrequency <= 0; }

void DangweiItemCtrl::Show() {
    // The offer may have changed since Init. The id check keeps a cell from taking over another
    // tier that now stands at its index; without a match it keeps its own copy.
    if (const Bracket* latest = OfferedTier(index); latest && latest->bracketId == bracket.bracketId)
        bracket = *latest;

    const Decimal money = bracket.balance / CashOutData::exchangeRate;
    moneyText->SetText(MoneyText(bracket.currency, CashOutNumberFormatUtil::FormatCashoutItem(money)));
    moneyText->SetAlpha(IsUsedUp() ? kUsedUpAlpha : 1);

    Image& bgImg = *GetNode().Get<Image>();
    if (IsNewcomerTier(bracket)) {
        remainText->SetText(TextOf(CashOutText::Newcomer));
        ShowWithdrawSprite(bgImg, "bg_bracket3");
    } else if (IsUsedUp()) {
        // The text is not set here, because CountDown fills it with the time left.
        ShowWithdrawSprite(bgImg, "bg_bracket2");
    } else {
        remainText->SetText(TextOf(CashOutText::TimesLeft, bracket.remanentFrequency));
        ShowWithdrawSprite(bgImg, "bg_bracket1");
    }
}

void DangweiItemCtrl::CountDown(int seconds) {
    if (IsUsedUp()) remainText->SetText(TransTimeSecondIntToString(seconds));
}

std::string DangweiItemCtrl::TransTimeSecondIntToString(int64_t second) {
    // 3725 seconds give 01:02:05, and a full day gives 24:00:00.
    return fmt::format("{:02}:{:02}:{:02}", second / 3600, second % 3600 / 60, second % 60);
}

void DangweiItemCtrl::ItemBtnOn() {
    // The tier is stored for newcomer tiers too; they differ only in showing no condition panel.
    CashOutData::Instance().selectedBracket = bracket;
    dangWeiRectCtrl->DangweiItemSelect(index, !IsNewcomerTier(bracket));
}

void DangweiItemCtrl::Clean() {
    UndoBindings();
    GetNode().Destroy();
}

void DangWeiRectCtrl::Init(int tixianDangweiNum) {
    const Ref<Node> Item = Child("Item"), RowParent = Child("RowParent");
    dangWeiPoint = Child("dangWeiPoint");
    itemDetailCtrl = Child<ItemDetailCtrl>("ItemDetail");
    for (int index = 0; index < tixianDangweiNum; ++index) {
        // A new row starts at every kColumns-th cell, so the last one may be partly filled.
        if (index % kColumns == 0) dangweiRowParentList.push_back(AddCopy(*RowParent, dangWeiPoint));
        dangweiItemCtrlList.push_back(AddCopy(*Item, dangweiRowParentList.back())->Get<DangweiItemCtrl>());
        dangweiItemCtrlList.back()->Init(index, this);
    }
    Resize(0);
    AfterMillis(kSelectAfterMillis, {this, &DangWeiRectCtrl::nexDangweiAuto});
}

void DangWeiRectCtrl::nexDangweiAuto() {
    for (const Ref<DangweiItemCtrl>& cell : dangweiItemCtrlList)
        if (cell && cell->GetNode().Active()) return cell->ItemBtnOn();
}

void DangWeiRectCtrl::DangweiItemSelect(int index, bool showDetail) {
    selectedIndex = index;
    for (const Ref<DangweiItemCtrl>& cell : dangweiItemCtrlList) cell->SelectShow(index);

    Node& itemDetail = itemDetailCtrl->GetNode();
    itemDetail.SetActive(showDetail);
    if (!showDetail) return Resize(0);
    itemDetail.SetParent(dangWeiPoint, false);
    // The rows and the panel share one parent, so this index puts the panel right after the
    // selected cell's row: after the first row it is 1, after the second 2.
    itemDetail.SetSiblingIndex(index / kColumns + 1);
    // UpdateContent returns the panel's new height, which the grid adds to its own.
    Resize(itemDetailCtrl->UpdateContent(index));
}

void DangWeiRectCtrl::Resize(int detailHeight) {
    const int rows = static_cast<int>(dangweiRowParentList.size());
    // Two rows with a panel of 210 make 2 * 200 + 210 + 40 = 650.
    SetHeight(GetNode(), static_cast<float>(rows * kRowHeight + detailHeight + kBottomMargin));
}

void DangWeiRectCtrl::RevealDetail() {
    Node& detail = itemDetailCtrl->GetNode();
    const Ref<ScrollView> view = GetNode().GetInParents<ScrollView>();
    if (!detail.Active() || !view) return;

    // The selection has just changed heights and positions, so the layout must be brought up to
    // date before anything is measured.
    Layout::RebuildRequested();
    const Ref<Node> viewport = view->Viewport(), content = view->Content();
    const float hidden = viewport->Rect().Local().y - viewport->ToLocal(detail.Rect().WorldCorners()[0]).y;
    // At zero or below, the panel's measured corner is not below the viewport's edge, and the view
    // stays put.
    if (hidden <= 0) return;
    // An earlier slide still running would pull the content toward its own target.
    Tweens::KillOn(content);
    // With 50 hidden, the content moves up by 66, which leaves a margin of 16 under the panel.
    Tweens::Slide(content, content->Rect().AnchoredPosition() + Vec2(0, hidden + kRevealMargin),
                  kRevealSeconds);
}

void DangWeiRectCtrl::ItemsCountDown(int seconds) {
    for (const Ref<DangweiItemCtrl>& cell : dangweiItemCtrlList)
        if (cell->GetNode().Active()) cell->CountDown(seconds);
}

// All cells, because the one that was withdrawn need no longer be the selected one.
void DangWeiRectCtrl::RefreshItem() {
    for (const Ref<DangweiItemCtrl>& cell : dangweiItemCtrlList) cell->Show();
}

void DangWeiRectCtrl::Clean() {
    for (const Ref<DangweiItemCtrl>& cell : std::exchange(dangweiItemCtrlList, {})) cell->Clean();
    // The panel has a node of its own that moves between parents, so it is destroyed separately
    // from the grid.
    itemDetailCtrl->Clean();
    GetNode().Destroy();
}

}  // namespace pw
