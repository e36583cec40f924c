#include "menus/curtain/way_home.h"
#include "ui/forms/base_form.h"
#include "ui/forms/form_paths.h"

namespace pw {

/// A dialog over the end of a level whose one button leads to the home screen.
class HomeInvitation : public BaseUIForm {
public:
    void OnOpen() override {
        BaseUIForm::OnOpen();
        BindClick("Mask/Bg/OKBtn", &HomeInvitation::Accept);
    }

private:
    virtual void Accept() = 0;
};

/// Introduces the home screen's map.
class GuideMainFormCtrl final : public HomeInvitation {
    void Accept() override { GoHomeAfterLevel({UIFormName::GuideMainForm, UIFormName::CarLockForm}); }
};

/// Introduces the lucky wheel.
class GuideWheelFormCtrl final : public HomeInvitation {
    void Accept() override {
        GoHomeAfterLevel({UIFormName::GuideWheelForm, UIFormName::CarLockForm, UIFormName::BoxSuccessForm});
    }
};

PW_COMPONENT(GuideMainFormCtrl);
PW_COMPONENT(GuideWheelFormCtrl);

}  // namespace pw
