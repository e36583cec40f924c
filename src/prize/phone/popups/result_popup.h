#pragma once

#include "prize/phone/popups/page_popup.h"

namespace pw {

/// Shows the pieces that a spin or a task paid. For a spin that won none, it gives one energy.
class PhoneRewardCtrl final : public PrizeCardPopup {
public:
    /// Acknowledging a spin spends its chance.
    enum class Source { Spin, Task };

    static void Open(PhoneModuieCtrl& page, PhonePrize prize, int count, Source source);

    void Init(PhoneModuieCtrl& page, PhonePrize RewardType, int count, Source source = Source::Spin);

private:
    void AppearAfterBeat();
    void GiveEnergy();
    void Acknowledge();

    Ref<Node> Bg;
    Ref<Node> XieBg, CloseBtne, XiexieBtn;  // a "thank you" card and its buttons, which stay hidden
    Source source_ = Source::Spin;
};

}  // namespace pw
