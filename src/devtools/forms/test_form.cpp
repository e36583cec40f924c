/*
 * Builds a menu of test actions by cloning one model button for each row of kTests. A click runs
 * the row's method, which shows the console or opens another form over this one. Both form actions
 * fall back to a built-in path, but the SDK form first waits for an asynchronous load, whose
 * callback does the opening.
 */
#include "devtools/forms/test_form.h"

#include "assets/loading/asset_system.h"
#include "core/utility/scene_objects.h"
#include "devtools/console/console.h"
#include "engine/base/faults.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "ui/forms/form_manager.h"
#include "ui/utility/ui_names.h"

namespace pw {
namespace {

// The game ships no bundles: these stand in wherever none holds the form.
constexpr std::string_view kBuiltInResourcePanel = "Debug/Canvas_Dump_Res";
constexpr std::string_view kBuiltInSdkForm = "Debug/Canvas_GoogleSDK";

bool OpenOverlay(std::string_view path) {
    return static_cast<bool>(CUIManager::Instance().OpenForm(path, false, false, false));
}

}  // namespace

PW_COMPONENT(UITest);

// A new action needs only a row here and a method without parameters; OnCreate makes the buttons
// in this order.
const UITest::TestAttribute UITest::kTests[] = {
    {"显示日志控制台", &UITest::ShowWindowConsole},
    {"资源检测", &UITest::AbResCheck},
    {"Google SDK", &UITest::GoogleSDK},
};

void UITest::OnCreate() {
    CUIComponent::OnCreate();
    // Without both parts nothing is bound and no test button is made.
    if (!btnClose || !model_)
        return Faults::Report("template", GetNode().Path() + " needs btnClose and model");
    btnClose->clicked.Add({this, &UITest::CloseOwnForm});
    // The model serves only as a source for clones, so it is hidden here and AddButton activates
    // each clone itself.
    Utility::SetActiveEx(model_->GetNode(), false);
    for (const TestAttribute& test : kTests) AddButton(test);
}

void UITest::OnDestroy() {
    if (sdkForm_) sdkForm_.handle()->Release(this, true);
    CUIComponent::OnDestroy();
}

void UITest::AddButton(const TestAttribute& test) {
    const Ref<Node> button = Instantiate(model_->GetNode());
    button->SetName(std::string(test.name));
    button->SetActive(true);
    if (const Ref<Label> caption = button->GetInTree<Label>()) caption->SetText(std::string(test.name));
    button->Get<Button>()->clicked.Add({this, test.method});
}

void UITest::CloseOwnForm() {
    if (myForm) myForm->Close();
}

void UITest::ShowWindowConsole() {
    if (DeviceConsole::HasInstance() && !DeviceConsole::Instance().IsVisible())
        DeviceConsole::Instance().PopUp();
}

void UITest::AbResCheck() {
    // The second path is tried only when the first yields no form.
    if (!OpenOverlay(CUIID::Canvas_Dump_Res)) OpenOverlay(kBuiltInResourcePanel);
}

void UITest::GoogleSDK() {
    ABSystem::ui().bundle.LoadAsync("UITest", enResType::ePrefab, CUIID::Canvas_GoogleSDK,
                                    {this, &UITest::OnSdkFormLoaded});
}

void UITest::OnSdkFormLoaded(CAsset* asset) {
    // The load may finish after this component has gone, so this test comes before any member is
    // touched.
    if (!Exists()) return;
    if (asset) asset->Retain(this);
    sdkForm_ = asset;
    OpenOverlay(asset ? CUIID::Canvas_GoogleSDK : kBuiltInSdkForm);
}

void UITest::Describe(Fields& fields) {
    fields("btnClose", btnClose);
    fields("model", model_);
}

}  // namespace pw
