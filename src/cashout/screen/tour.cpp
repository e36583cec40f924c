/*
 * Leads the player through four stops, with Begin binding the nodes that the later steps use. A
 * tap on the mask reports a statistic and moves on according to guideIndex; Highlight then sets
 * the cut-out, the caption and lit_, which OnLateFrame follows. The last stop borrows the real
 * withdraw button, and FinishAtLastStep gives it back.
 */
#include "cashout/screen/tour.h"

#include "cashout/screen/balance_panel.h"
#include "cashout/screen/method_row.h"
#include "cashout/screen/tier_grid.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "state/main_object.h"
#include "state/sdk/statistics.h"
#include "ui/moves/timers.h"

namespace pw {
namespace {

constexpr int kStartMillis = 200, kScrollMillis = 120;
constexpr Vec2 kSmallCutOut{720, 225}, kLargeCutOut{720, 452};

float HeightOf(Ref<Node> node) { return node ? node->Rect().Size().y : 0; }

}  // namespace

PW_COMPONENT(CashOutTour);

template <class Script>
Ref<Node> CashOutTour::Section() const {
    // The search starts at the guide's parent, so the guide has to sit directly under the node
    // that holds the sections.
    const Ref<Script> script = GetNode().Parent()->GetInTree<Script>();
    return script ? &script->GetNode() : nullptr;
}

void CashOutTour::Begin(Ref<Node> withdrawButton, Ref<ScrollView> sections) {
    withdrawButton_ = withdrawButton;
    sections_ = sections;
    GetNode().SetActive(true);
    maskBtn = BindClick("maskBtn", &CashOutTour::maskBtnOn);
    maskPoint = Child("maskPoint");
    maskRect = Child("maskPoint/mask");
    Tipe = Child("Tipe");
    AfterMillis(kStartMillis, {this, &CashOutTour::ShowBalance});
}

void CashOutTour::maskBtnOn() {
    if (!Main::Instance().ButtonOnclickTime()) return;
    switch (guideIndex) {
        case Step::Balance: Report(CashOutStatEvent::cashout_step2); return ShowMethods();
        case Step::Methods: Report(CashOutStatEvent::cashout_step3); return ScrollToTiers();
        case Step::Tiers: Report(CashOutStatEvent::cashout_step4); return ShowButton();
        default: return;
    }
}

void CashOutTour::ShowBalance() {
    // This runs after a delay, and the guide may be gone by then.
    if (!Exists()) return;
    guideIndex = Step::Balance;
    const Ref<Node> panel = Section<AccountBalanceCtrl>();
    if (panel) panel->Get<AccountBalanceCtrl>()->GuideShow();
    Highlight(panel, kSmallCutOut, {0, 0}, "AccountTite");
}

void CashOutTour::ShowMethods() {
    guideIndex = Step::Methods;
    Highlight(Section<BankRctCtrl>(), kSmallCutOut, {0, -42}, "BankTite");
}

void CashOutTour::ScrollToTiers() {
    guideIndex = Step::Tiers;
    const float travel = HeightOf(sections_->Content()) - HeightOf(sections_->Viewport());
    const Ref<Scrollbar> ScrollbarV = sections_->Bar(1);
    // A value of 1 is the top. With 600 of travel and a methods section 150 high, 1 - 150/600
    // gives 0.75, which scrolls past that section. One taller than the travel is held at 0, the
    // end, and no travel means no division.
    if (travel > 0) ScrollbarV->SetValue(std::max(1 - HeightOf(Section<BankRctCtrl>()) / travel, 0.f));
    AfterMillis(kScrollMillis, {this, &CashOutTour::ShowTiers});
}

void CashOutTour::ShowTiers() {
    if (Exists()) Highlight(Section<DangWeiRectCtrl>(), kLargeCutOut, {0, -200}, "DanweiTite");
}

void CashOutTour::ShowButton() {
    guideIndex = Step::Button;
    maskBtn->SetActive(false);
    withdrawButton_->SetParent(GetNode());
    withdrawButton_->SetSiblingIndex(1);
    Highlight(withdrawButton_, {0, 0}, {0, 6}, "CashBtnTite");
}

void CashOutTour::FinishAtLastStep() {
    if (guideIndex != Step::Button) return;
    guideIndex = Step::Done;
    // The button leaves before the guide is switched off, or it would be hidden along with it.
    withdrawButton_->SetParent(GetNode().Parent());
    GetNode().SetActive(false);
    Report(CashOutStatEvent::cashout_step5);
}

void CashOutTour::Highlight(Ref<Node> section, Vec2 size, Vec2 offset, std::string_view caption) {
    // Without a section the cut-out stays where it was, though its size and caption still change.
    lit_ = section;
    maskRect->Rect().SetSize(size);
    maskRect->Rect().SetAnchoredPosition(offset);
    for (const Ref<Node>& each : Tipe->Children()) each->SetActive(each->Name() == caption);
}

// The light follows its section, which moves when the window is resized.
void CashOutTour::OnLateFrame() {
    if (!lit_) return;
    maskPoint->SetPosition(lit_->Position());
    Tipe->SetPosition(lit_->Position());
}

}  // namespace pw
