#include "assets/texts/res_manager.h"
#include "engine/ui/label.h"
#include "gameplay/hud/fruit_cell.h"
#include "ui/common/phone_opener.h"
#include "ui/forms/base_form.h"

namespace pw {
namespace {

constexpr int kRedeemText = 61;

/// Shows the fruits that the player has picked up in levels. Its cells fill themselves.
class FruitForm final : public BaseUIForm {
public:
    void OnOpen() override {
        BaseUIForm::OnOpen();
        BindClick("Mask/Bg/Close", &FruitForm::CloseSelf);
        BindClick("Mask/Bg/redeemBtn",
                  [] { UIBase::Instance().ShowToast(ResManager::GetFernhollowStringById(kRedeemText)); });
        Child<Label>("Mask/Bg/fruitText")->SetText(FruitTally());
    }
};

PW_COMPONENT(FruitForm);

}  // namespace
}  // namespace pw
