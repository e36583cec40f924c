#pragma once

#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "prize/slot/slot_rules.h"
#include "state/sdk/sdk_names.h"
#include "ui/forms/base_form.h"

namespace pw {

/// A dialog over the slot machine whose button leads to another spin. Its close button comes a little later.
class SlotDialog : public BaseUIForm {
public:
    void OnOpen() override;

protected:
    virtual void Start() = 0;

    /// The tickets that a watched advertisement buys, saved as it closes; null for none.
    virtual Json TicketsForAd() = 0;

    /// Runs shortly after an advertisement was watched, once its tickets are paid; the dialog then closes.
    virtual void SpinAfterAd() = 0;

    void OfferAd(eEntranceType placement);

    Ref<Node> Close, StartBtn, watch;

private:
    void ShowCloseBtn();
    void StartOnce();
    void WathInvoke();

    bool adPending_ = false;
};

/// Pays and shows a prize of the slot machine.
class LotteryRewardForm final : public SlotDialog {
public:
    void OnOpen() override;

    /// Credits the tier's cash, gold or fruit, and consumes the tier.
    void Init(SlotOutcome type, const RewardTier& tier);

private:
    void Start() override;
    Json TicketsForAd() override;
    void SpinAfterAd() override;
    void ShowPrize(std::string amount, std::string_view sprite);
    void OfferNoSpin();

    Ref<Node> StartBtnText;
    bool offersSpin_ = true;
};

/// After a miss, offers a sure win for an advertisement.
class LotteryWillBeinForm final : public SlotDialog {
    void Start() override;
    Json TicketsForAd() override;
    void SpinAfterAd() override;
};

}  // namespace pw
