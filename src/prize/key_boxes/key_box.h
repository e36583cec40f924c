#pragma once

#include "prize/key_boxes/key_box_rules.h"
#include "ui/forms/bindings.h"

namespace pw {

class Animator;
class KeyBoxOpenFormCtrl;

/// One key box: for a key it rattles, gives way to its reward, and sends that to the form's bars.
class KeyBoxItem final : public Widget {
public:
    void Init(Ref<KeyBoxOpenFormCtrl> form);

    /// Unbinds the box as its form closes. A reward still on its way is held, and the close pays it.
    void Close();

    bool HasOpened() const { return boxHadOpen; }

private:
    void Open();
    void FillPanel();
    void Shrink();
    void Reveal();
    void SendReward();
    void LaunchCopy();

    Ref<KeyBoxOpenFormCtrl> ctrl;
    Ref<Node> box;
    Ref<Animator> boxAni;
    Ref<Node> yingyin;  // the box's shadow
    Ref<Node> rewardRoot;
    Ref<Node> rewardType;  // the reward's icon

    KeyBoxReward reward_;
    bool boxHadOpen = false;
    int prize_ = 0;    // held from the opening until the reward arrives
    int spwanNum = 0;  // flying copies launched
};

}  // namespace pw
