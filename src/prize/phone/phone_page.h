#pragma once

#include <optional>

#include "engine/graphics/pictures/sprite.h"
#include "prize/phone/page/guide.h"
#include "prize/phone/page/sections.h"
#include "prize/phone/page/texts.h"
#include "prize/phone/page/widgets.h"
#include "prize/phone/pieces.h"
#include "prize/phone/wheel/prize_wheel.h"
#include "ui/forms/bindings.h"

namespace pw {

/// The scrolling page on which the player collects pieces of a phone and of earphones, and redeems them.
/// Its widgets are its own; the parts that build it read them through `Widgets()`.
class PhoneModuieCtrl final : public Widget, private PhonePageWidgets {
public:
    const PhonePageWidgets& Widgets() const { return *this; }

    /// A spin's result was acknowledged: the wheel takes spins again. Its chance went with its pieces.
    void StarButtonCallBacke();

    /// Today's sign-in was claimed.
    void PhoneSignCallBacke();

    /// Brings the spin button and the prize bars up to date.
    void ShowCounts();

    // The wheel's stepping clock.
    void ShowInvoke() { InvokeFunc(); }
    void InvokeFunc();
    void CloseInvoke() { CancelCalls(&PhoneModuieCtrl::InvokeFunc); }

    /// Flings the page upward.
    void ScrollRectChange();

    std::optional<PhoneLottery> phoneLottery;
    std::optional<PhoneModuleLogic> phoneModuleLogic;
    std::optional<PhoneModuleVew> phoneModuleVew;

    bool BackBtnDisable = false;  // a result or sign-in pop-up is open

private:
    void OnCreate() override;
    void OnFrame() override;

    void StartLamps();
    void SwitchLamps();
    void SetBgHight();

    void Spin();
    void AddChance();
    void Redeem(PhonePrize prize);
    void StartGuide();
    void ClosePage();

    PhonePageGuide guide_{Widgets()};
    Sprite deng1, deng2;               // the ring with its odd and with its even lamps lit
    bool change = false;               // the odd ones are lit
    bool StartBtnNotOnclicke = false;  // from the start of a spin until its result is acknowledged
};

}  // namespace pw
