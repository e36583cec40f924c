/*
 * Clones page templates and places each on a canvas order of its own, which rises with each
 * opening. Toasts take the same path but pass no close callback, so the page's callback survives
 * them.
 */
#include "ui/common/phone_opener.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/content/templates.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/common/toasts.h"
#include "ui/forms/form_paths.h"

namespace pw {

UIBase& UIBase::Instance() { return PerRun<UIBase>(); }

Ref<Node> UIBase::OpenUIFrome(std::string_view Path, Action closeCall, int SetlayOut) {
    constexpr int kOrdersInLayer = 10000;
    const Ref<Node> prototype = Templates::Load(Path);
    const Ref<Canvas> canvas = prototype ? prototype->Get<Canvas>() : nullptr;
    if (!canvas) return nullptr;
    // Set on the template, so that the clone is born with it. The third opening, on layer 2, gets
    // 20003.
    canvas->SetSortingOrder(SetlayOut * kOrdersInLayer + ++layOut);
    const Ref<Node> instance = prototype->Clone();
    if (closeCall) CloseFromCall = std::move(closeCall);
    return instance;
}

void UIBase::CloseUIFrome(Ref<Node> go) {
    if (go) go->Destroy();
    // The copy lets the callback open another page, and so replace `CloseFromCall`, while it runs.
    if (const Action call = CloseFromCall) call();
}

void UIBase::ShowToast(std::string_view conten) {
    if (const Ref<Node> toast = OpenUIFrome(UIPathName::PhoneTost, {}, UIPathName::PhoneUIModleLayOut))
        toast->Get<PhoneToast>()->ShowPhoneToast(conten);
}

}  // namespace pw
