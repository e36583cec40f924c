#include "menus/curtain/way_home.h"

#include <vector>

#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/timers.h"

namespace pw {

void GoHomeBehindCurtain(Action leave) {
    SwitchBehindCurtain([leave] {
        OpenForm(UIFormName::MainForm);
        leave();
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
