#pragma once

#include <string_view>

#include "engine/data/json.h"
#include "ui/forms/base_form.h"

namespace pw {

class CarStage;

/// Presents a car that was just unlocked and lets the player take it: the first for free, the others
/// for an advertisement.
class NewCarGetFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

    /// Call it right after opening the form.
    void LockCarInit(std::string_view carName, int carId);

private:
    void ShowOffer();
    void Get();
    Json EarnedCar();
    void Success();
    void SetFree(bool free);

    Ref<CarStage> stage_;
    Ref<Node> GetBtn, NoThankBtn, TitelGo;
    Ref<Node> ADS;  // the video mark
    int CarId = 0;
    bool justGet = false;  // the next press takes the car without an advertisement
    bool adPending_ = false;
};

}  // namespace pw
