#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "state/cashout/balance_change.h"
#include "state/cashout/records.h"
#include "state/net/http_helper.h"
#include "ui/forms/base_form.h"
#include "ui/moves/held_prizes.h"

namespace pw {

/// The course that every cash chest takes: wait for the player's cash-out data, ask for an advertisement,
/// have the server name the amount, reveal it once. A subclass supplies the looks, the timing and the credit.
class ChestForm : public BaseUIForm {
protected:
    /// What a kind of chest calls things.
    struct Names {
        std::string form;                                  // in the log
        std::string shown, shownToNewcomer, shownUnknown;  // statistics events
        std::string_view waitForm;
    };

    enum class Fetch { AtShow, AtTap };

    explicit ChestForm(Names names) : names_(std::move(names)) {}

    /// Counts the showing; for a player whose data never arrived, once it has been fetched.
    void AnnounceShowing();

    /// The handler of the chest and of its button.
    void Tap();

    /// What follows a free opening or a watched advertisement, while the chest is open.
    void ClaimReward();

    /// The same for an opening that an advertisement earned: also once the chest has closed, unseen.
    void ClaimEarnedReward();

    /// An opening that an advertisement has earned, held from the advertisement's close until the server's
    /// own answer to its claim. Paid without the chest, as by its close, a quit or the next launch, it
    /// claims the reward and credits it unseen.
    static const PrizeKind kEarnedOpening;
    Json EarnedOpening();
    PrizeId opening_ = 0;

    /// Puts the revealed reward on the balance, as the server has done already; the chest's close, a quit or
    /// the next launch do it otherwise.
    void CreditReward();

    /// Whether opening is free of an advertisement.
    virtual bool OpensFree() const;

    /// Whether the balance is known to be where chests stop paying.
    static bool IsBalanceFull();

    /// Gives a "Prefab/ChestOpenButton" the look of what a tap would do now.
    void DressOpenButton(Node& button) const;

    /// Points at the cash bar, for a player who has not been shown it yet.
    static void GuideToCashOut();

    /// The showing was counted, at once or after a fetch: time to think of the way out.
    virtual void OnUserKnown(bool fetched) = 0;
    virtual void OnUserDataFailed(Fetch fetch) = 0;

    /// Shows the advertisement, and calls ClaimReward if it was watched.
    virtual void OfferAdvertisement() = 0;

    /// Where the server's answer is kept.
    virtual std::optional<WithdrawRewardDTO>& Reward() = 0;

    /// The server named no amount; the next tap asks again, without an advertisement.
    virtual void OnRewardFailed() {}
    virtual void OnRevealed(const std::string& amount) = 0;

    bool haveStatFormShow = false;   // the showing was counted
    bool isShowedAd = false;         // the opening was earned, with or without an advertisement
    bool isShowedChestOpen = false;  // the reward was revealed

private:
    void FetchUserData(Fetch fetch);
    void ReportShowing();
    void CalRewardsCallback(const HttpOutcome& outcome);
    void Reveal(const WithdrawRewardDTO& reward);

    Names names_;
    CalRewardsParam claim_;  // the same for every try of this chest, so that the server pays it once
    BalanceChange payment_;  // begun with the claim
    int prize_ = 0;          // held from the reveal
    bool asking_ = false;    // the server has been asked for the reward and has not answered
};

}  // namespace pw
