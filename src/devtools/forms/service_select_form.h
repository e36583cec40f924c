#pragma once

#include <string>

#include "ui/forms/base_form.h"

namespace pw {

class Button;
class InputField;
class Toggle;

/// Writes the chosen kinds of server and of resources into the game data.
class ServiceSelectForm final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

    /// A group with no choice keeps its kind.
    void OnOkClick();
    void DoResult(int value);
    void SetCallBack(Action callBack) { mCallBack = std::move(callBack); }

    /// Without spaces and line breaks.
    static std::string ReplaceSpaceTxt(std::string text);

private:
    Ref<Node> FrameTrans;
    Ref<Button> BtnOK;
    Ref<Toggle> SerDebug, SerVostelDebug, SerTest, SerRelease;            // the server's kinds, from 1
    Ref<Toggle> ResLocal, ResDebug, ResVostelDebug, ResTest, ResRelease;  // the resources' kinds, from 0
    Ref<InputField> IdInput, TokenInput;
    Action mCallBack;
};

}  // namespace pw
