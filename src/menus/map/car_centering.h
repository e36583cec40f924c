#pragma once

#include "engine/scene/components/component.h"

namespace pw {

class Camera;
class Image;
class Scrollbar;

/// Notes how the map car's walk began and ended, with the screen heights between which the car is to
/// stay. It moves nothing: the walk itself keeps the car in view.
class MoveCenterCtrl final : public Component {
public:
    void Init(Ref<Scrollbar> vScrollbar, bool carIsMove);
    void FirstEndMoveFun(Ref<Scrollbar> vScrollbar, bool firstEndMove);

    Ref<Camera> mycamera;
    Ref<Image> MyCar;
    Ref<Scrollbar> VScrollbar;
    bool CarIsMove = false, FirstEndMove = false, FirstChanPos = false, CarMoveChanPos = false;
    int ScreenH = 0;
    float FirstScreenH = 300, MinScreenH = 300;

private:
    void OnCreate() override;
};

}  // namespace pw
