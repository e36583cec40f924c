/*
 * Records the scrollbar, a flag and the screen height at the time of each call; a later change of
 * the screen does not reach these fields.
 */
#include "menus/map/car_centering.h"

#include "engine/platform/display/screen.h"
#include "engine/ui/pictures/image.h"
#include "ui/forms/form_manager.h"

namespace pw {

PW_COMPONENT(MoveCenterCtrl);

void MoveCenterCtrl::OnCreate() {
    mycamera = CUIManager::Instance().uiCamera();
    MyCar = GetNode().Get<Image>();
}

void MoveCenterCtrl::Init(Ref<Scrollbar> vScrollbar, bool carIsMove) {
    constexpr int kTopMargin = 200;
    VScrollbar = vScrollbar;
    CarIsMove = carIsMove;
    // A screen 1920 high gives 1720.
    ScreenH = static_cast<int>(Screen::Size().y) - kTopMargin;
}

void MoveCenterCtrl::FirstEndMoveFun(Ref<Scrollbar> vScrollbar, bool firstEndMove) {
    VScrollbar = vScrollbar;
    FirstEndMove = firstEndMove;
    FirstScreenH = static_cast<float>(Screen::Size().y);
}

}  // namespace pw
