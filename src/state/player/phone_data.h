#pragma once

#include <optional>
#include <string>

#include "assets/texts/language.h"
#include "state/player/key_names.h"
#include "state/player/stored.h"
#include "state/rewards/draws.h"
#include "state/rewards/reward_config.h"

namespace pw {

class XlsxData;

/// The phone prize page's counters and run-time choices, and the player's language and country.
class PhoneModuieData {
public:
    static PhoneModuieData& Instance();

    pw::XlsxData& XlsxData();

    /// Earphone pieces.
    int AllgiftFragment() const { return giftFragments_.Get(); }
    void SetAllgiftFragment(int pieces) { giftFragments_.Set(pieces); }

    int AllphoneFragment() const { return phoneFragments_.Get(); }
    void SetAllphoneFragment(int pieces) { phoneFragments_.Set(pieces); }

    /// Spins of the prize wheel in hand.
    int AllLotteryNumber() const { return spins_.Get(); }
    void SetAllLotteryNumber(int spins) { spins_.Set(spins); }

    /// The player's language and country (in lower case). They belong to the locale and are looked up
    /// there each time, so that this record holds nothing of another singleton's.
    static std::string& language() { return PlayerLocale::Current().language; }
    static std::string& CountryStr() { return PlayerLocale::Current().country; }

    std::optional<ProbabilityValue> PhoneRandom;  // the wheel's draw bag, made by its first user
    float phoneMusicVolume = 1;
    bool phoneUiFirst = false;

    // The tiers being granted now.
    RewardTier PhoneSignRewardConfigDTO;
    RewardTier PhoneRewardConfigDTO;
    RewardTier PhoneTaskConfigDTO;
    RewardTier RedPackeConfigDTO;

private:
    Stored<int> giftFragments_{KeyNameSaverData::AllgiftFragment};
    Stored<int> phoneFragments_{KeyNameSaverData::AllphoneFragment};
    Stored<int> spins_{KeyNameSaverData::LotteryNumber};
};

}  // namespace pw
