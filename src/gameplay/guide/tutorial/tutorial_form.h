#pragma once

#include "ui/forms/base_form.h"

namespace pw {

/// The guide's lines during the tutorial. A tap anywhere goes on to the next step.
class NewGuideFormCtrl final : public BaseUIForm {
public:
    /// Shows the line on the open tutorial form; dropped when there is none.
    static void Say(int textId);

    void OnOpen() override;
    void ShowText(int ID);

private:
    void GoOn();

    Ref<Node> Btn, Npc;
};

}  // namespace pw
