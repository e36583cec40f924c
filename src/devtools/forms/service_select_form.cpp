/*
 * Lets a tester pick a server kind and a resource kind from two groups of toggles. Opening looks
 * the controls up by path under one frame node. The OK button turns the position of the chosen
 * toggle in each group into a number in the game data, and only then runs the callback, which can
 * therefore read the new choice.
 */
#include "devtools/forms/service_select_form.h"

#include <initializer_list>

#include "assets/game_data.h"
#include "core/device/game_utility.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"

namespace pw {
namespace {

constexpr float kTabletScale = 0.7f;

// Numbers the toggles by their place in the list, missing ones included, so an absent toggle does
// not shift those after it. With a start of 1 and only the third toggle on, kind becomes 3. If
// several are on, the earliest wins.
void TakeFirstThatIsOn(int& kind, int number, std::initializer_list<Ref<Toggle>> toggles) {
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle && toggle->IsOn()) {
            kind = number;
            return;
        }
        ++number;
    }
}

}  // namespace

PW_COMPONENT(ServiceSelectForm);

void ServiceSelectForm::OnOpen() {
    BaseUIForm::OnOpen();
    FrameTrans = Child("Canvas/Frame");
    if (!FrameTrans) return;
    const Node& frame = *FrameTrans;
    BtnOK = frame.Child<Button>("BtnOK");
    SerDebug = frame.Child<Toggle>("ServiceContainer/Developing");
    SerVostelDebug = frame.Child<Toggle>("ServiceContainer/VostelDeveloping");
    SerTest = frame.Child<Toggle>("ServiceContainer/Debug");
    SerRelease = frame.Child<Toggle>("ServiceContainer/Release");
    ResLocal = frame.Child<Toggle>("ResouceContainer/LocalRes");
    ResDebug = frame.Child<Toggle>("ResouceContainer/DevelopRes");
    ResVostelDebug = frame.Child<Toggle>("ResouceContainer/VostelDevelopRes");
    ResTest = frame.Child<Toggle>("ResouceContainer/DebugRes");
    ResRelease = frame.Child<Toggle>("ResouceContainer/ReleaseRes");
    IdInput = frame.Child<InputField>("IdInputField");
    TokenInput = frame.Child<InputField>("TokenInputField");

    if (BtnOK) BtnOK->clicked.Add({this, &ServiceSelectForm::OnOkClick});
    if (GameUtility::IpadAspectRatio()) FrameTrans->SetLocalScale(kTabletScale);
}

void ServiceSelectForm::OnClose() {
    BaseUIForm::OnClose();
    if (BtnOK) BtnOK->clicked.Remove({this, &ServiceSelectForm::OnOkClick});
}

void ServiceSelectForm::OnOkClick() {
    GameDataMgr& data = GameDataMgr::Instance();
    TakeFirstThatIsOn(data.ServiceType, 1, {SerDebug, SerVostelDebug, SerTest, SerRelease});
    TakeFirstThatIsOn(data.ResourceType, 0, {ResLocal, ResDebug, ResVostelDebug, ResTest, ResRelease});
    DoResult(0);
}

void ServiceSelectForm::DoResult(int) {
    // Runs a local copy, so a callback that replaces mCallBack does not destroy the function while
    // it is still running.
    if (const Action callBack = mCallBack) callBack();
}

std::string ServiceSelectForm::ReplaceSpaceTxt(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    return text;
}

}  // namespace pw
