/*
 * Drives a badge that shows frame rate, memory and version. CustomUpdate feeds real time to the
 * frame counter and rewrites the rates at every call, but the memory figures only now and then.
 * Dragging, resizing and initializing all end in PlaceBadge, which limits the position before
 * applying it.
 */
#include "devtools/overlay/debug_overlay.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/platform/memory.h"
#include "engine/platform/version.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/input/event_trigger_listener.h"
#include "ui/utility/ui_utility.h"

namespace pw {
namespace {

// A target of 0 or below gives 60. The result is thus always positive, which CustomUpdate relies
// on when it divides by it.
int TargetFrameRate() {
    constexpr int kUsualRate = 60;
    const int target = Application::Settings().targetFrameRate;
    return target > 0 ? target : kUsualRate;
}

void Show(Ref<Label> label, int64_t number) {
    if (label) label->SetText(std::to_string(number));
}

}  // namespace

PW_COMPONENT(UIDebug);

void UIDebug::Initialize(Ref<CUIForm> formScript) {
    CUIEventScript::Initialize(formScript);
    if (btnFPS) EventTriggerListener::Get(btnFPS)->onClick = {this, &UIDebug::OnFPSClick};
    KeepBadgeInView();
}

void UIDebug::CustomUpdate() {
    CUIEventScript::CustomUpdate();
    fps.Update(Time::RealNow());
    const int target = TargetFrameRate();
    // A count over a short period can overshoot, so the shown rate is capped: 62 measured against
    // a target of 60 shows as 60.
    Show(txtFpsCur, std::min(fps.currentFPS, target));
    Show(txtFpsMax, target);
    // With a target of 60 this holds on every 60th frame, about once a second at full speed and
    // less often when frames are slow.
    if (Time::FrameCount() % target == 0) ShowMemory();
}

void UIDebug::ShowMemory() {
    Show(txtAssetMenUsed, Memory::Allocated() / kBytesPerMebibyte);
    Show(txtAssetMenTotal, Memory::Reserved() / kBytesPerMebibyte);
    Show(txtMonoMenUsed, gcTools.used_size());
    Show(txtMonoMenTotal, gcTools.heap_size());
    if (strConfigTimeStamp.empty()) strConfigTimeStamp = Application::kVersionName;
    if (txtConfigTimeStamp) txtConfigTimeStamp->SetText(strConfigTimeStamp);
}

void UIDebug::OnDrag(const PointerEvent& event) {
    CUIEventScript::OnDrag(event);
    SetPosition(event);
}

void UIDebug::SetPosition(const PointerEvent& event) {
    if (myForm)
        PlaceBadge(CUIUtility::Screen_To_Vinta_LocalPoint(myForm->GetCamera(), event.position, GetNode()));
}

void UIDebug::KeepBadgeInView() {
    // Applies the badge's own position again, so it moves only if the limits have tightened around
    // it.
    if (btnFPS) PlaceBadge(btnFPS->Rect().AnchoredPosition());
}

void UIDebug::PlaceBadge(Vec2 position) {
    if (!btnFPS) return;
    OnFpsFixedPosition(btnFPS->Rect(), position);
    btnFPS->Rect().SetAnchoredPosition(position);
}

void UIDebug::OnFpsFixedPosition(const RectTransform& badge, Vec2& position) const {
    if (!myForm) return;
    // Positions are measured from the middle of the view. A view 1000 wide and a badge 200 wide
    // give a reach of 400, so x stays within -400 and 400. A badge larger than the view would give
    // a negative reach; it becomes 0, which pins the badge at 0.
    const Vec2 reach = glm::max((CUIUtility::GetViewSize(*myForm) - badge.Size()) / 2.f, 0.f);
    position = glm::clamp(position, -reach, reach);
}

void UIDebug::OnFPSClick(Ref<Node>) {
    CUIManager::Instance().OpenForm(UIFormName::Canvas_Test, true, false, false);
}

void UIDebug::Describe(Fields& fields) {
    CUIEventScript::Describe(fields);
    fields("txtFpsCur", txtFpsCur);
    fields("txtFpsMax", txtFpsMax);
    fields("txtAssetMenUsed", txtAssetMenUsed);
    fields("txtAssetMenTotal", txtAssetMenTotal);
    fields("txtMonoMenUsed", txtMonoMenUsed);
    fields("txtMonoMenTotal", txtMonoMenTotal);
    fields("txtConfigTimeStamp", txtConfigTimeStamp);
    fields("btnFPS", btnFPS);
}

}  // namespace pw
