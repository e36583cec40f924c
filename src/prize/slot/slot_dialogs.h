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

    /// Whether the spin that an advertisement buys here is sure to draw a tier.
    virtual bool SellsASureWin() const = 0;

    /// The spin is drawn and saved as the advertisement closes, paid shortly after, and shown on the
    /// machine's reels as the dialog closes.
    void OfferAd(eEntranceType placement);

    Ref<Node> Close, StartBtn, watch;

private:
    void ShowCloseBtn();
    void StartOnce();
    Json SpinForAd();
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
    bool SellsASureWin() const override { return false; }
    void ShowPrize(std::string amount, std::string_view sprite);
    void OfferNoSpin();

    Ref<Node> StartBtnText;
    bool offersSpin_ = true;
};

/// After a miss, offers a sure win for an advertisement.
class LotteryWillBeinForm final : public SlotDialog {
    void Start() override;
    bool SellsASureWin() const override { return true; }
};

}  // namespace pw
