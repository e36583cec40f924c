/*
 * Gives UI templates' paths constant names, so that the code that opens a form and the code that
 * hears of its closing can use the same value. A path from the first group fits CUIForm::LoadRes
 * and CUIForm::Open; the form keeps its own copy of it and broadcasts that copy once closed, where
 * it can be compared with the constant by content. The second group also holds a layer number, the
 * one value here that is not a path. All are inline constexpr, so each stays a single object
 * however many sources include the header.
 */
#pragma once

#include <string_view>

/// The template paths of the game's forms.
namespace pw::UIFormName {

// The string is the key and must match the template's path letter for letter, whereas the
// constant's name may differ from it, as MainForm does from Canvas_NewMainForm. This path lies
// under UI/; those after it lie under Resident/, except the last three.
inline constexpr std::string_view LoadingForm = "UI/Canvas_Loading";
// A template named in this group needs a CUIForm on its root. Without one, CUIForm::LoadRes
// reports a fault, destroys the new instance and returns null.
inline constexpr std::string_view ToastForm = "Resident/Canvas_ToastForm";
inline constexpr std::string_view NetLoading = "Resident/Canvas_NetLoading";
inline constexpr std::string_view MainForm = "Resident/Canvas_NewMainForm";
inline constexpr std::string_view OlderMainForm = "Resident/Canvas_OlderMainForm";
inline constexpr std::string_view SettingForm = "Resident/Canvas_SettingForm";
inline constexpr std::string_view GamePlayForm = "Resident/Canvas_GamePlayForm";
inline constexpr std::string_view RedForm = "Resident/Canvas_RedForm";
inline constexpr std::string_view RedOpenForm = "Resident/Canvas_RedOpenForm";
inline constexpr std::string_view FailForm = "Resident/Canvas_FailForm";
inline constexpr std::string_view SuccessForm = "Resident/Canvas_SuccessForm";
inline constexpr std::string_view LotteryForm = "Resident/Canvas_LotteryForm";
inline constexpr std::string_view LotteryRewardForm = "Resident/Canvas_LotteryRewardForm";
inline constexpr std::string_view LotteryWillBeinForm = "Resident/Canvas_LotteryWillBeinForm";
inline constexpr std::string_view RedeemForm = "Resident/Canvas_RedeemForm";
inline constexpr std::string_view FruitForm = "Resident/Canvas_FruitForm";
inline constexpr std::string_view PhoneBootForm = "Resident/Canvas_PhoneBootForm";
inline constexpr std::string_view AddStrengthForm = "Resident/Canvas_AddStrengthForm";
inline constexpr std::string_view NewSuccessForm = "Resident/Canvas_NewSuccessForm";
inline constexpr std::string_view SuccessUiForm = "Resident/Canvas_SuccessUiForm";
inline constexpr std::string_view GuideStepMask = "Resident/Canvas_GuideStepMask";
inline constexpr std::string_view SupplyBoxForm = "Resident/Canvas_SupplyBoxForm";
inline constexpr std::string_view NewSupplyBoxForm = "Resident/Canvas_NewSupplyBoxForm";
inline constexpr std::string_view GuideWacth = "Resident/Canvas_GuideWacth";
inline constexpr std::string_view CongratulationFileForm = "Resident/Canvas_CongratulationFileForm";
inline constexpr std::string_view NewGuideForm = "Resident/Canvas_NewGuideForm";
inline constexpr std::string_view CarLockForm = "Resident/Canvas_CarLockForm";
inline constexpr std::string_view GuideMainForm = "Resident/Canvas_GuideMainForm";
inline constexpr std::string_view ChangeSenece = "Resident/Canvas_ChangeSenece";
inline constexpr std::string_view CarDepotForm = "Resident/Canvas_CarDepotForm";
inline constexpr std::string_view SupplyBoxTipForm = "Resident/Canvas_SupplyBoxTipForm";
inline constexpr std::string_view KeyBoxTipForm = "Resident/Canvas_KeyBoxTipForm";
inline constexpr std::string_view KeyBoxOpenForm = "Resident/Canvas_KeyBoxOpenForm";
inline constexpr std::string_view BoxSuccessForm = "Resident/Canvas_BoxSuccessForm";
inline constexpr std::string_view NewCarGetForm = "Resident/Canvas_NewCarGetForm";
inline constexpr std::string_view GuideWheelForm = "Resident/Canvas_GuideWheelForm";
inline constexpr std::string_view WheelForm = "Resident/Canvas_WheelForm";
inline constexpr std::string_view FirstEndWheelForm = "Resident/Canvas_FirstEndWheelForm";
inline constexpr std::string_view WheelADSMaxTipForm = "Resident/Canvas_WheelADSMaxTipForm";
inline constexpr std::string_view GetWheelRewadForm = "Resident/Canvas_GetWheelRewadForm";
inline constexpr std::string_view GetThankWheelRewadForm = "Resident/Canvas_GetThankWheelRewadForm";
// From here on the paths have no folder, so code that splits a path at its last slash must allow
// for finding none.
inline constexpr std::string_view Canvas_Log = "Canvas_Log";
inline constexpr std::string_view Canvas_Debug = "Canvas_Debug";
inline constexpr std::string_view Canvas_Test = "Canvas_Test";

}  // namespace pw::UIFormName

/// The template paths of the phone prize page, which opens outside the form manager.
namespace pw::UIPathName {

inline constexpr int PhoneUIModleLayOut = 1;  // the layer of its pop-ups and toasts

// A view here points at a string literal, which lasts for the whole run, so it may be kept without
// copying the text.
inline constexpr std::string_view PhoneSign = "Phone/PhoneUIPrefab/PhoneSign";
inline constexpr std::string_view PhoneReward = "Phone/PhoneUIPrefab/PhoneReward";
inline constexpr std::string_view PhoneEmaile = "Phone/PhoneUIPrefab/PhoneEmaile";
inline constexpr std::string_view PhoneUIFrom = "Phone/PhoneUIPrefab/PhoneUIFrom";
inline constexpr std::string_view PhoneTost = "Phone/PhoneUIPrefab/PhoneTost";

}  // namespace pw::UIPathName
