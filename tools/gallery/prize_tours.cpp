/*
 * Walks the game through its car, wheel, slot machine and phone screens, and hands these walks out
 * as a named list. Each walk fills the save, launches the game, and then mixes taps and opened
 * forms with looks, which pass the screen to the viewer. What goes into the save has to be stored
 * before Launch, which boots from it; later changes are made on the state of the running game.
 */
#include "engine/platform/display/screen.h"
#include "gallery/tours.h"
#include "prize/cars/car_collection.h"
#include "prize/cars/new_car_reveal.h"
#include "prize/phone/page/widgets.h"
#include "prize/slot/slot_machine.h"
#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw::gallery {
namespace {

using namespace UIFormName;
using namespace UIPathName;

void Cars(Visit& visit) {
    visit.SaveRegular(8);
    visit.Launch();
    visit.LookAt("progress", CarLockForm, 1.5);
    // The first pair spells out its type, and the braced second one takes it over. The button is
    // tapped for car 1 alone; car 2 is just looked at and closed.
    for (const auto& [name, car] : {std::pair{"first", 1}, {"later", 2}}) {
        CarCollection::Unlock(car);
        OpenForm<NewCarGetFormCtrl>(NewCarGetForm)->LockCarInit("", car);
        visit.Look(name, 3);
        if (car == 1) visit.Tap(NewCarGetForm, "BG/GetBtn");
        visit.Close(NewCarGetForm);
    }
    visit.LookAt("garage", CarDepotForm);
}

void Wheel(Visit& visit) {
    visit.SaveRegular(21);
    visit.Launch();
    visit.Tap(MainForm, "BG/wheelBtn");
    visit.Look("welcome", 1);
    visit.Tap(FirstEndWheelForm, "Mask/Bg/OkBtn");
    visit.Look("free");
    visit.Tap(WheelForm, "Mask/Bg/GoldeBtn");
    visit.robot.Until(GetWheelRewadForm);
    visit.Look("prize");
    visit.Tap(GetWheelRewadForm, "Mask/OkBtn");
    visit.Look("paid");
    visit.LookAt("thanks", GetThankWheelRewadForm);
    visit.LookAt("no-videos", WheelADSMaxTipForm);
}

void Slots(Visit& visit) {
    visit.SaveRegular();
    visit.Launch();
    visit.Play();
    visit.LookAt("no-key", LotteryForm);
    // Set between two openings of LotteryForm, so that the first look comes before these two cards
    // are given and the second after.
    PlayerData::Intance().SetRaffleCardNumber(2);
    const Ref<LotteryFormcCtrl> machine = OpenForm<LotteryFormcCtrl>(LotteryForm);
    visit.Look("machine");
    visit.LookAt("offer", LotteryWillBeinForm, 2.5);
    // LookAt has only shown the offer and closed it again, so this direct call on the form kept
    // above moves the machine on to its reward.
    machine->WillBeInLogic();
    visit.robot.Until(LotteryRewardForm);
    visit.Look("win", 2.5);
}

void PhonePage(Visit& visit) {
    const auto onPage = [](std::string_view child) {
        return std::string(PhonePageWidgets::RootStr).append(child);
    };
    constexpr double kDebounceSeconds = 1.1;
    visit.SaveRegular(21);
    visit.robot.Store("LotteryNumber", 1);
    visit.robot.Store("AllphoneFragment", 37);
    visit.robot.Store("AllgiftFragment", 100);
    visit.Launch();
    visit.Tap(MainForm, "BG/PhonotButton");
    visit.Look("sign-in");
    visit.Tap(PhoneSign, "Bg/Btn");
    for (const char* step : {"guide-spin", "guide-pieces"}) {
        visit.Look(step, kDebounceSeconds);
        visit.Tap(PhoneUIFrom, "Bg/MakBtn");
    }
    visit.Look("page");
    visit.Tap(PhoneUIFrom, onPage("ChoujiangBg/RewardItems/StartButton"));
    visit.robot.Until(PhoneReward);
    visit.Look("result", kDebounceSeconds);
    visit.Tap(PhoneReward, "Bg/Btn");
    visit.Tap(PhoneUIFrom, onPage("MyArewd/Arewd2/Btn"));
    visit.Look("redeem");
    visit.Tap(PhoneEmaile, "Mask/Bg/CloseBtn");
    for (const char* part : {"middle", "end"}) {
        const Vec2 window(Screen::Size());
        // Keeps to the middle of the width and goes from 0.9 to 0.3 of the height: on a 750x1334
        // screen from (375, 1200.6) to (375, 400.2).
        visit.robot.Drag(window * Vec2(0.5f, 0.9f), window * Vec2(0.5f, 0.3f), 1);
        visit.Look(part, 1);
    }
}

}  // namespace

Tours PrizeTours() { return {{"cars", Cars}, {"wheel", Wheel}, {"slots", Slots}, {"phone", PhonePage}}; }

}  // namespace pw::gallery
