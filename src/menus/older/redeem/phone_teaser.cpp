#include "menus/curtain/way_onward.h"
#include "ui/common/phone_opener.h"
#include "ui/forms/base_form.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

/// Invites the player to the phone prize page between two levels. Either answer builds the next level.
class PhoneBootForm final : public BaseUIForm {
public:
    void OnOpen() override {
        BaseUIForm::OnOpen();
        BindClick("Mask/Bg/Close", &PhoneBootForm::GoOn);
        BindClick("Mask/Bg/redeemBtn", &PhoneBootForm::VisitPrizePage);
    }

private:
    void VisitPrizePage() {
        UIBase::Instance().OpenUIFrome(UIPathName::PhoneUIFrom);
        GoOn();
    }

    void GoOn() {
        CloseSelf();
        GoOnToNextLevel();
    }
};

PW_COMPONENT(PhoneBootForm);

}  // namespace
}  // namespace pw
