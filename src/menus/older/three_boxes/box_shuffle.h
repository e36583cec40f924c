#pragma once

#include <array>

#include "menus/older/three_boxes/shuffled_box.h"

namespace pw {

class SupplyBoxFormCtrl;

/// Packs the three boxes, shuffles them, and lets the player pick one.
class BoxListCtrl final : public Component {
public:
    static constexpr int kBoxes = 3;

    void Init(Ref<SupplyBoxFormCtrl> form);

    /// The intro: the prizes sink into their boxes, which close.
    void ItemMove();

    /// Shuffles, and then points at the boxes until one is picked.
    void OrderOutBox();

    /// Opens the box on the form's prize, if one may be picked now.
    void Pick(Ref<BoxItemCtrl> box);

    /// Shows what the boxes other than this one held, and has the prize granted.
    void BoxHadOpen(Ref<BoxItemCtrl> box);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    void CloseBoxes();
    void PrizePacked();
    void MoveBoxInvoke();

    void StartPass();
    void BoxArrived();

    void ShowFinger();
    void FingerMoveAni();
    void RestFinger();

    void getRewardSuccss();

    Ref<SupplyBoxFormCtrl> supplyBoxFormCtrl;
    std::array<Ref<BoxItemCtrl>, kBoxes> boxItemList;
    std::array<Vec2, kBoxes> movePosList{};  // where the boxes started
    int ItemMoveNumber = 0;                  // boxes done with the intro

    float centH = 0, centX = 0;  // bend the arcs
    float moveTime = 0.3f;
    int hadLoop = 0;  // passes done
    int number = 0;   // boxes done with this pass

    Ref<Node> fingerR;
    int fingerMoveNumber = 0;  // the place that it points at
    bool fingerNishi = false;  // it is on its way back
    bool isCanClicke = false;
};

}  // namespace pw
