#pragma once

#include <string>

#include "engine/content/content.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"

namespace pw {

/// The running game with none of its own forms open.
class FormTest : public GameTest {
protected:
    FormTest() {
        robot.Boot();
        robot.Wait(5);
        CUIManager::Instance().CloseAllForm({}, true, true);
    }

    /// Opens a form with that content in place of the one before.
    Node& Show(std::string_view content, std::string_view use = "UI/Kit/Form") {
        if (form) form->Close();
        const std::string path = "Form" + std::to_string(++forms_);
        Content::Add("templates/" + path + ".xml",
                     "<Node use='" + std::string(use) + "'>" + std::string(content) + "</Node>");
        form = OpenForm(path);
        robot.RunFrames(2);
        return form->GetNode();
    }

    Ref<CUIForm> form;

private:
    int forms_ = 0;
};

}  // namespace pw
