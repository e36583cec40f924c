#pragma once

#include <vector>

#include "engine/scene/lifetime/ref.h"

namespace pw {

class MoreItem;
class PhoneModuieCtrl;
class PhoneSignItem;
class SuipianItem;

/// Keeps what lies below the page's wheel: the prize bars, the sign-in days, the tasks and the rules.
class PhoneModuleLogic {
public:
    /// Also offers today's sign-in, if it is due.
    explicit PhoneModuleLogic(PhoneModuieCtrl& page);

    /// Refreshes both prize bars; a prize with enough pieces becomes redeemable here.
    void showArewdJindu() const;

    /// Refreshes the sign-in days.
    void ShowSignItemType() const;

    // Build the sign-in days, the level tasks and the ways to more chances. The page offers none of the last.
    void SignItemType();
    void FindSuipian();
    void FindMoreItem();

private:
    void OfferSignIn() const;
    void ShowRules() const;

    PhoneModuieCtrl& page_;
    std::vector<Ref<PhoneSignItem>> days_;
    std::vector<Ref<SuipianItem>> tasks_;
    std::vector<Ref<MoreItem>> chanceEntries_;
};

}  // namespace pw
