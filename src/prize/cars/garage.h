#pragma once

#include <vector>

#include "engine/data/json.h"
#include "ui/forms/base_form.h"

namespace pw {

class CarStage;
class Image;

/// One car in the garage's list: locked, to be had for an advertisement, owned or selected.
class CarItemCtrl final : public Widget {
public:
    void Init(int index, Ref<CarStage> stage);
    void Close() { UndoBindings(); }

private:
    void Show();
    void Choose();
    void OnCarChosen(const Notification& notification);
    void WatchAd();
    Json EarnedCar();
    void Success();

    int Index = 0;
    Ref<Image> carSprite, ItemTypeBg;
    Ref<Node> Owend;      // the mark of an owned car
    Ref<Node> Unlock;     // the padlock
    Ref<Node> Xuanzhong;  // the mark of the selected car
    Ref<Node> ItemBtn, ADSBtn;
    Ref<CarStage> stage_;
    bool adPending_ = false;
};

/// The garage: the selected car on the stage, over a list of all nine.
class CarDepotFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

    /// Sets the stage up.
    void Show();

private:
    Ref<CarStage> stage_;
    std::vector<Ref<CarItemCtrl>> CarItemCtrlList;
};

}  // namespace pw
