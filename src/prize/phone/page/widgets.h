#pragma once

#include <string_view>

#include "engine/scene/lifetime/ref.h"

namespace pw {

class Image;
class Label;
class Node;
class Scrollbar;
class ScrollView;

/// The widgets of the phone prize page. "Arewd" is a prize: 1 the phone, 2 the earphones.
struct PhonePageWidgets {
    static constexpr std::string_view RootStr = "Bg/ScrollView/Viewport/Content/Bg/";

    void FindWidgets(const Node& page);

    Ref<ScrollView> scrollRect;
    Ref<Scrollbar> ScrollbarVertical;
    Ref<Node> BgRect, Close;
    Ref<Image> RTitle;

    // The wheel.
    Ref<Node> RewardItems, StartButton;
    Ref<Node> StartButtonWath;  // the video mark
    Ref<Label> StartButtonText, SpinText;
    Ref<Image> deng;  // the ring of lamps

    // The prizes. "Jindu" is progress.
    Ref<Node> MyArewd, Arewd1, Arewd1Btn, Arewd1Btn2;
    Ref<Label> MyArewdText, Arewd1Text, Arewd2Text, Arewd1BtnText, Arewd1Btn2Text;
    Ref<Image> Arewd1Jindu, Arewd2jindu;
    Ref<Label> Arewd1JinduText, Arewd2jinduText;

    // The sign-in days, the ways to more chances, and the tasks that pay pieces.
    Ref<Node> qiandao, More, Suipian;
    Ref<Label> qiandaoTitleText, MoreTitleText, SuipianTitleText;

    // The rules. The box holds an unseen copy of their text, which gives it its height.
    Ref<Label> ruleText, RuleTextKuang, guizeBgTitleText;

    // The first-time guide.
    Ref<Node> Mask, MakBtn;

private:
    void FindWheel();
    void FindPrizes();
    void FindSections();
};

}  // namespace pw
