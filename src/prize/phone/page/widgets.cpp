/*
 * Looks up the page's nodes by path once, so that the rest of the page works with references and
 * not with names. BgRect has to be found before the three helpers run, as they all search below
 * it. The paths must match the scene's node names exactly, odd spellings and letter case included.
 */
#include "prize/phone/page/widgets.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace pw {

void PhonePageWidgets::FindWidgets(const Node& page) {
    scrollRect = page.Child<ScrollView>("Bg/ScrollView");
    ScrollbarVertical = page.Child<Scrollbar>("Bg/ScrollView/ScrollbarVertical");
    // Mask and MakBtn hang from the outer "Bg", outside the scrolled content, so they stay put
    // while the page scrolls.
    Mask = page.Child("Bg/Mask");
    MakBtn = page.Child("Bg/MakBtn");
    // RootStr ends in a slash; cutting at the last one turns "Content/Bg/" into "Content/Bg", the
    // path of the node itself.
    BgRect = page.Child(RootStr.substr(0, RootStr.rfind('/')));
    Close = BgRect->Child("Close");
    RTitle = BgRect->Child<Image>("RTitle");
    FindWheel();
    FindPrizes();
    FindSections();
}

void PhonePageWidgets::FindWheel() {
    deng = BgRect->Child<Image>("ChoujiangBg/deng");
    RewardItems = BgRect->Child("ChoujiangBg/RewardItems");
    // The button is itself a child of RewardItems, so a walk over those children meets it too.
    StartButton = RewardItems->Child("StartButton");
    StartButtonText = StartButton->Child<Label>("Text");
    SpinText = StartButton->Child<Label>("SpinText");
    StartButtonWath = StartButton->Child("wath");
}

void PhonePageWidgets::FindPrizes() {
    MyArewd = BgRect->Child("MyArewd");
    MyArewdText = MyArewd->Child<Label>("TitleBg/Text");

    Arewd1 = MyArewd->Child("Arewd1");
    Arewd1Text = Arewd1->Child<Label>("Text");
    Arewd1Btn = Arewd1->Child("Btn");
    Arewd1BtnText = Arewd1->Child<Label>("Btn/Text");
    Arewd1Jindu = Arewd1->Child<Image>("jingduBg/Image");
    Arewd1JinduText = Arewd1->Child<Label>("jingduBg/Text");

    // Only the parts below this node are kept, while Arewd1 is kept whole because the guide lifts
    // it. Arewd1Btn2 belongs to the earphones, in spite of its 1.
    const Ref<Node> earphones = MyArewd->Child("Arewd2");
    Arewd2Text = earphones->Child<Label>("Text");
    Arewd1Btn2 = earphones->Child("Btn");
    Arewd1Btn2Text = earphones->Child<Label>("Btn/Text");
    Arewd2jindu = earphones->Child<Image>("jingduBg/Image");
    Arewd2jinduText = earphones->Child<Label>("jingduBg/Text");
}

void PhonePageWidgets::FindSections() {
    qiandao = BgRect->Child("qiandao");
    qiandaoTitleText = qiandao->Child<Label>("Title/Text");
    More = BgRect->Child("More");
    MoreTitleText = More->Child<Label>("Title/Text");
    Suipian = BgRect->Child("Suipian");
    // This path has a small "title", unlike the other sections.
    SuipianTitleText = Suipian->Child<Label>("title/Text");
    RuleTextKuang = BgRect->Child<Label>("RuleTextKuang");
    ruleText = BgRect->Child<Label>("RuleTextKuang/guizeBg/ruleText");
    guizeBgTitleText = BgRect->Child<Label>("RuleTextKuang/guizeBg/Title/Text");
}

}  // namespace pw
