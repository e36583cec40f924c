/*
 * Lists bound devices as rows and leads from a row's button to the form that confirms its
 * unbinding. OnOpen finds the nodes and Init fills them, so Init has to come after opening. Masked
 * ids are for display only; the full id stays in the row and is handed on for the request.
 */
#include "cashout/unbinding/device_list.h"

#include "cashout/common/screen_moves.h"
#include "cashout/unbinding/unbind_confirmation.h"
#include "engine/scene/components/fields.h"
#include "engine/text/locale/unicode.h"
#include "engine/ui/label.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "state/cashout/cash_out_keys.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"

namespace pw {
namespace {

constexpr int kRowHeight = 100, kFrameHeight = 452;
constexpr int kRowsThatFit = 7;

}  // namespace

PW_COMPONENT(UnbindDeviceItemCtrl);
PW_COMPONENT(UnbindDevicesFormCtrl);

std::string MaskedDeviceId(std::string_view id) {
    // Cut as UTF-32, so that no character is split. "a1b2c3d4" becomes "a1b*3d4", and an empty id
    // becomes a lone star.
    const std::u32string whole = Unicode::ToUtf32(id);
    const size_t shown = std::min<size_t>(whole.size(), 3);
    return Unicode::ToUtf8(whole.substr(0, shown) + U'*' + whole.substr(whole.size() - shown));
}

void UnbindDeviceItemCtrl::Describe(Fields& fields) {
    fields("textDeviceId", textDeviceId);
    fields("textWithdrawedMoney", textWithdrawedMoney);
    fields("btnUnbind", btnUnbind);
}

void UnbindDeviceItemCtrl::Init(const BoundDevice& device, Decimal price) {
    // Keeps a copy, because the click comes long after Init and needs the full id.
    boundDevice = device;
    unbindConsume = price;
    // Masked once and passed on, so the confirmation names the device just as its row does.
    deviceId4Show = MaskedDeviceId(device.mobileId);
    textDeviceId->SetText(deviceId4Show);
    textWithdrawedMoney->SetText(device.withdrawaledMoney);
    BindClick(btnUnbind, &UnbindDeviceItemCtrl::OnUnbindBtnClick);
}

void UnbindDeviceItemCtrl::OnUnbindBtnClick() {
    if (const auto form = OpenForm<UnbindConfirmFormCtrl>(CashOutFormPath::UnbindConfirmForm))
        form->Init(unbindConsume, deviceId4Show, boundDevice.mobileId);
}

void UnbindDevicesFormCtrl::Describe(Fields& fields) { fields("row", row_); }

void UnbindDevicesFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    unbindDevicesTrans = Child("Bg/Devices");
    currentBoundNum = Child<Label>("Bg/CurrenrBoundNum");
    bindNumTips = Child<Label>("Bg/BindNumTips");
    localDeviceId = Child<Label>("Bg/LocalDeviceId");
    BindClick("Bg/CloseBtn", &UnbindDevicesFormCtrl::CloseBtnOn);
    Report(CashOutStatEvent::account_unbind_show);
}

void UnbindDevicesFormCtrl::Init(const std::vector<BoundDevice>& boundList, Decimal unbindConsume,
                                 int maxBindNum) {
    // Expects one call per opening: rows are added without clearing earlier ones.
    for (const BoundDevice& device : boundList)
        AddCopy(*row_, unbindDevicesTrans)->Get<UnbindDeviceItemCtrl>()->Init(device, unbindConsume);

    const int count = static_cast<int>(boundList.size());
    // Three devices give 3 * 100 + 452 = 752; from seven on the height stays at 1152, and from
    // eight on the rows scroll.
    SetHeight(*Child("Bg"), static_cast<float>(std::min(count, kRowsThatFit) * kRowHeight + kFrameHeight));
    if (count > kRowsThatFit) MakeRowsScroll();

    currentBoundNum->SetText(TextOf(CashOutText::BoundDevices, count, maxBindNum));
    bindNumTips->SetText(TextOf(CashOutText::DeviceLimit, maxBindNum));
    localDeviceId->SetText(TextOf(CashOutText::ThisDevice, GetLocalDeviceId4Show()));
}

// A card that grew any further would push its close button off the screen.
void UnbindDevicesFormCtrl::MakeRowsScroll() {
    const Ref<ScrollView> view = Child<ScrollView>("Bg/LongList");
    // The rows already built are moved, not made again.
    unbindDevicesTrans->SetParent(view->Child("Viewport"), false);
    // The old offset was relative to the card, so it is reset for the new parent.
    unbindDevicesTrans->Rect().SetAnchoredPosition({0, 0});
    view->SetContent(unbindDevicesTrans);
    // Shown last, with the rows already in place.
    view->GetNode().SetActive(true);
}

std::string UnbindDevicesFormCtrl::GetLocalDeviceId4Show() {
    // Masked like the rows, so the player can tell which of them is this device.
    return MaskedDeviceId(RizadUdevEza::MobileId());
}

}  // namespace pw
