/*
 * Writes the page's texts by key and lays out the spin button. The constructor fills everything
 * once; afterwards the page calls ShowStartButtonText whenever the chances may have changed. That
 * method reads the count afresh and sets text, picture, video mark and places together, so the
 * button can go back and forth between spinning and offering an advertisement.
 */
#include "prize/phone/page/texts.h"

#include <fmt/format.h>

#include <utility>

#include "engine/ui/pictures/image.h"
#include "prize/phone/page/style.h"
#include "prize/phone/page/widgets.h"
#include "prize/phone/pieces.h"
#include "state/player/phone_data.h"

namespace pw {
namespace {

struct SpinButtonPlaces {
    Vec2 word, videoMark;
    Vec2 markPivot{0.5f, 0.35f};
};

// The word sits in the middle at x 0; beside the mark it moves to 26 to leave room for the mark at
// -62. Here the mark is hidden, so its place has no effect.
constexpr SpinButtonPlaces kWordAlone{{0, 24}, {-62, 24}};
constexpr SpinButtonPlaces kMarkBesideWord{{26, 24}, {-62, 24}};
// A pivot at the bottom centre makes the mark grow upward from y 29, clear of the word at y 0.
constexpr SpinButtonPlaces kMarkOverWord{{0, 0}, {0, 29}, {0.5f, 0}};  // for languages whose word is long

// The language's name, then the picture's file name. They can differ: "Indonasia" loads
// "Indonesia", and both spellings of Portuguese share one picture.
constexpr std::pair<std::string_view, std::string_view> kTitlePictures[] = {
    {"Chinese", "Chinese"},         {"Chinese_tw", "Chinese"},
    {"Thailand", "Thailand"},       {"Hindi", "Hindi"},
    {"Indonasia", "Indonesia"},     {"Portuguese", "Portugunese"},
    {"Portugunese", "Portugunese"}, {"Japanese", "Japanese"},
    {"Korean", "Korean"},           {"Arabic", "Arabic"}};

std::string_view TitlePictureOf(std::string_view language) {
    for (const auto& [name, picture] : kTitlePictures)
        if (name == language) return picture;
    // A language without a row, such as "Russian", gets the English picture.
    return kEnglish;
}

SpinButtonPlaces PlacesFor(std::string_view language, bool offersVideo) {
    // Decided before the video is considered, so these two languages keep the word at the same
    // place whether the mark shows or not.
    if (language == "Indonasia" || language == "Russian") return kMarkOverWord;
    return offersVideo ? kMarkBesideWord : kWordAlone;
}

void ShowRedeemLabel(Label& label, PhonePrize prize) {
    const bool redeemed = RedeemStateOf(prize) == RedeemState::Redeemed;
    ShowKeyedText(label, redeemed ? "phone_mygift_redeemed" : "phone_mygift_redeem");
}

}  // namespace

PhoneModuleVew::PhoneModuleVew(const PhonePageWidgets& page) : page_(page) {
    ShowHeadings();
    ShowStartButtonText();
    ShowRedeemLabel(*page_.Arewd1BtnText, PhonePrize::Phone);
    ShowRedeemLabel(*page_.Arewd1Btn2Text, PhonePrize::Earphones);
    ShowTitlePicture();
}

void PhoneModuleVew::ShowHeadings() const {
    ShowKeyedText(*page_.MyArewdText, "phone_mygift");
    ShowKeyedText(*page_.Arewd1Text, "phone_mygift_iphone");
    ShowKeyedText(*page_.Arewd2Text, "phone_mygift_air");
    ShowKeyedText(*page_.MoreTitleText, "phone_getchance");
    ShowKeyedText(*page_.SuipianTitleText, "phone_getpieces");
    ShowKeyedText(*page_.qiandaoTitleText, "phone_checkin");
    ShowKeyedText(*page_.guizeBgTitleText, "phone_rule");
}

void PhoneModuleVew::ShowStartButtonText() const {
    const PhoneModuieData& data = PhoneModuieData::Instance();
    const int chances = data.AllLotteryNumber();
    const bool offersVideo = chances <= 0;
    // The spin word beside the video mark is the template's own.
    if (offersVideo) {
        ShowKeyedText(*page_.StartButtonText, "phone_spin_video");
    } else {
        // With 3 chances the placeholder receives a coloured "x3".
        ShowKeyedText(*page_.StartButtonText, "phone_task_chance_tips",
                      fmt::format("<color=#FDF634>x{}</color>", chances));
        ShowKeyedText(*page_.SpinText, "phone_spin_run_button");
    }
    page_.StartButton->Get<Image>()->SetSprite(PhoneSprite(offersVideo ? "spin_video" : "spin_go"));
    page_.StartButtonWath->SetActive(offersVideo);

    const SpinButtonPlaces places = PlacesFor(data.language(), offersVideo);
    page_.SpinText->GetNode().Rect().SetAnchoredPosition(places.word);
    // The anchored position places the pivot, so both must come from the same set of places.
    page_.StartButtonWath->Rect().SetPivot(places.markPivot);
    page_.StartButtonWath->Rect().SetAnchoredPosition(places.videoMark);
}

void PhoneModuleVew::ShowTitlePicture() const {
    const std::string_view picture = TitlePictureOf(PhoneModuieData::language());
    page_.RTitle->SetSprite(Sprite::Load(fmt::format("Phone/UI/Texture/{}", picture)));
    // Comes after the new sprite, whose own size it takes; called earlier it would measure the
    // previous picture.
    page_.RTitle->SetNativeSize();
}

}  // namespace pw
