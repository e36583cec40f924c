#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "standin/sdk/pages/page.h"

namespace pw::standin {

/// The system's dialog. Its texts are a title, a message and the name of its one button.
class DialogPage final : public Page {
    void OnOpen(const std::vector<std::string>& texts) override {
        Child<Label>("Mask/Bg/Title/Text")->SetText(texts.at(0));
        Child<Label>("Mask/Bg/Message")->SetText(texts.at(1));
        Child<Label>("Mask/Bg/Ok/Text")->SetText(texts.at(2));
        Child<Button>("Mask/Bg/Ok")->clicked.Add({this, [this] { Close(true); }});
    }
};

PW_COMPONENT(DialogPage);

}  // namespace pw::standin
