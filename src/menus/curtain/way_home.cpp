#include "menus/curtain/way_home.h"

#include <vector>

#include "menus/home/home_screen.h"
#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/curtain_switch.h"

namespace pw {
namespace {

/// A dialog that was opened in the middle of a turn lies buried under the screens of the level's end. Left
/// open, it would stand between the player and the next level.
void CloseScreensUnder(const CUIForm& home) {
    CUIManager& manager = CUIManager::Instance();
    for (const Ref<CUIForm>& form : CUIManager::Forms(manager.GetForms()))
        if (form && form->m_priority == home.m_priority && form->CompareTo(home) < 0)
            manager.CloseForm(*form);
}

}  // namespace

void GoHomeBehindCurtain(Action leave) {
    const auto home = OpenForm<NewMainFormCtrl>(UIFormName::MainForm);
    if (home) home->CanvasGroup(true);
    SwitchBehindCurtain([home, leave] {
        if (home) home->CanvasGroup(false);
        leave();
        if (const Ref<CUIForm> form = GetForm(UIFormName::MainForm)) CloseScreensUnder(*form);
    });
}

void GoHomeAfterLevel(std::initializer_list<std::string_view> forms, Action then) {
    GoHomeBehindCurtain([paths = std::vector<std::string>(forms.begin(), forms.end()), then] {
        for (const std::string& path : paths) CloseForm(path);
        CloseForm(UIFormName::GamePlayForm);
        PlayerData::Intance().GameSuccessClose = true;
        if (then) then();
    });
}

}  // namespace pw
