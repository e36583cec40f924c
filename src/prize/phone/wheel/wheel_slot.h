#pragma once

#include "engine/scene/components/component.h"

namespace pw {

class Image;
class Label;

/// One of the prize wheel's eight slots.
class PhoneLotteryItem final : public Component {
public:
    void Init(int index);

    /// Lights the slot, or lets its light die away, so that the running highlight draws a tail.
    void zhongTypeShow(bool lit);

private:
    int index = 0;
    Ref<Node> zhong;  // the highlight
    Ref<Label> mytext;
    Ref<Image> afterglow_;
    Ref<Node> icon_;
};

}  // namespace pw
