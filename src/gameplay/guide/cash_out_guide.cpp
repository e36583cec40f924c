/*
 * Lifts the cash bar into an overlay and later returns it to the parent it had at creation.
 * Instance() gives the guide created last.
 */
#include "gameplay/guide/cash_out_guide.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/scene/components/fields.h"
#include "engine/scene/node.h"
#include "state/rewards/player_data_manager.h"

namespace pw {
namespace {

RunValue<Ref<GuideCtrl>> newest;

}  // namespace

PW_COMPONENT(GuideCtrl);

Ref<GuideCtrl> GuideCtrl::Instance() { return *newest; }

void GuideCtrl::Describe(Fields& fields) {
    fields("bar", bonusBarTrans);
    fields("overlay", overlay_);
}

void GuideCtrl::OnCreate() {
    *newest = this;
    bonusBarPreParent = bonusBarTrans->Parent();
}

void GuideCtrl::ShowCashOutGuide() {
    if (!PlayerDataManger::Instance().IsBuyUser) return;
    overlay_->SetActive(true);
    bonusBarTrans->SetParent(overlay_);
    bonusBarTrans->SetSiblingIndex(0);
    bonusBarTrans->SetActive(true);
    isShowing = true;
}

void GuideCtrl::HideCashOutGuide() {
    if (!isShowing) return;
    // The bar leaves before the overlay is switched off, so that it isn't hidden along with it.
    bonusBarTrans->SetParent(bonusBarPreParent);
    overlay_->SetActive(false);
}

}  // namespace pw
