#pragma once

#include "engine/scene/lifetime/ref.h"
#include "gameplay/guide/older/guide_manager.h"

namespace pw {

class CUIForm;
class GamePlayForm;
class Image;
class Label;
class Node;

/// Sizes the disc in a guide's ring to the share of the ideal length. True once the ring is full.
bool FillRing(Node& disc, float length, float ideal);

/// A screen that can point a finger at its play button: the older home screen.
class PlayButtonPointer {
public:
    virtual void ShowFinger(bool shown) = 0;

protected:
    ~PlayButtonPointer() = default;
};

/// The older guide's first step: a finger on the older home screen.
class mainUIGuideStep final : public IGuideStep {
public:
    void GuideStart() override;
    void GuideEnd() override;

private:
    PlayButtonPointer* Pointer() const;

    Ref<CUIForm> mainFormCtrl;
};

/// The older guide's second step: a guided first plank. Its variant on a mask form plays that plank for
/// the player, a tap at a time.
class gamePlayGuideStep final : public IGuideStep {
public:
    void GuideStart() override;
    void GuideEnd() override;

    // The variant; `GuideStepMask` must be set first.
    void GuideStepMaskDo();
    void AddListenner() {}
    void MaskBtnOnclicke();
    void OnFixedUpdat(float length);

    Ref<CUIForm> GuideStepMask;

private:
    void SlideFingerIn();
    void PressForPlayer();
    void ReleaseForPlayer();

    Ref<pw::GamePlayForm> GamePlayForm;
    Ref<Node> GuideStepMask_Mask, fingerP, pointP, point, MaskBtn;
    Ref<Image> fingerImage;
    Ref<Label> MaskText;
    float RoadLength = 0;
    int Step = 0;
    bool todoS = false;  // the plank has reached its length
};

}  // namespace pw
