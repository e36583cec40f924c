// A form's life: loading, opening, its components, its order, hiding and closing.
#include "ui/forms/form_root.h"

#include <fmt/format.h>

#include <algorithm>

#include "assets/loading/asset_system.h"
#include "assets/loading/kinds/ui_assets.h"
#include "core/events/event_router.h"
#include "engine/base/faults.h"
#include "engine/graphics/camera.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/events/hit_tester.h"
#include "engine/ui/pictures/image.h"
#include "ui/forms/form_manager.h"
#include "ui/utility/ui_names.h"
#include "ui/utility/ui_utility.h"

namespace pw {
namespace {

constexpr float kPlaneDistance = 500;

// Keeps a component from being listed twice, which would call it twice in each walk. The search is
// linear and runs only on registration.
void AddOnce(std::vector<Ref<CUIComponent>>& components, Ref<CUIComponent> component) {
    if (std::ranges::count(components, component) == 0) components.push_back(component);
}

}  // namespace

PW_COMPONENT(CUIForm);

// The manager's resolution is only the starting value; Describe offers the field to the template,
// which may set another.
CUIForm::CUIForm() : m_referenceResolution(CUIManager::s_resolution) {}

// The names in quotes are the template's side of each field and need not follow the member:
// "neverCloses" sets m_isAlwaysExit, which makes Close do nothing.
void CUIForm::Describe(Fields& fields) {
    fields("referenceResolution", m_referenceResolution);
    fields("singleton", m_isSingleton);
    fields("modal", m_isModal);
    fields("priority", m_priority);
    fields("group", m_group);
    fields("disableInput", m_disableInput);
    fields("hideUnderForms", m_hideUnderForms);
    fields("alwaysKeepVisible", m_alwaysKeepVisible);
    fields("neverCloses", m_isAlwaysExit);
    fields("useFormPool", m_useFormPool);
    fields("enableMultiClickedEvent", m_enableMultiClickedEvent);
    fields("exceptionOfRaycastSorting", m_isExceptionOfRaycastSorting);
    fields("canChangeCameraTypeInBattle", m_isCanChangeCameraTypeInBattle);
    fields("fadeInType", m_formFadeInAnimationType);
    fields("fadeInName", m_formFadeInAnimationName);
    fields("fadeOutType", m_formFadeOutAnimationType);
    fields("fadeOutName", m_formFadeOutAnimationName);
    fields("root", m_root);
}

// Returns null if the asset does not load, is no prefab, cannot be instantiated, or has no CUIForm
// on its root. In the last case the instance already exists, so it is destroyed here rather than
// left without an owner.
Ref<CUIForm> CUIForm::LoadRes(std::string_view path) {
    CAsset* loaded = ABSystem::ui().bundle.LoadImme(AbTag::Null, enResType::ePrefab, path);
    const Ref<Node> instance = loaded && loaded->resPrefab() ? loaded->Instantiate() : nullptr;
    if (!instance) return nullptr;
    const Ref<CUIForm> form = instance->Get<CUIForm>();
    if (form) {
        form->HoldAsset(loaded);
    } else {
        Faults::Report("template", fmt::format("{} is no form", path));
        instance->Destroy();
    }
    return form;
}

// Releases the asset held so far, if there is one, then retains the new one in this form's name.
// Passing null only releases, which is how OnDestroy lets go.
void CUIForm::HoldAsset(CAsset* held) {
    if (asset) asset.handle()->Release(this, true);
    asset = held;
    if (asset) held->Retain(this);
}

void CUIForm::OnCreate() {
    canvas = GetNode().Get<Canvas>();
    canvasScaler = GetNode().Get<CanvasScaler>();
    graphicRaycaster = GetNode().Get<HitTester>();
}

// Components are uninitialized first, while the asset their template came from is still retained.
void CUIForm::OnDestroy() {
    UnInitialize();
    HoldAsset(nullptr);
}

// Walks by index and reads the size again at each step, because a callback may register components
// and make the vector reallocate. Those added during the walk are called in it too, and blanked
// slots are skipped.
template <class Notice>
void CUIForm::Notify(Notice notice) {
    for (size_t i = 0; i < m_uiComponents.size(); ++i)
        if (CUIComponent* component = m_uiComponents[i].Get()) std::invoke(notice, *component);
}

void CUIForm::Open(std::string_view formPath, Ref<Camera> camera, int sequence, bool exist, int openOrder) {
    m_formPath = formPath;
    if (canvas) {
        canvas->SetWorldCamera(camera);
        canvas->SetMode(camera ? CanvasMode::Camera : CanvasMode::Overlay);
        canvas->SetPlaneDistance(kPlaneDistance);
    }
    // A scaler fits its canvas as it is enabled. The canvas has fitted itself to the new mode already, so
    // here the refresh changes nothing and costs one more fit; it keeps the scaler on for the open form.
    if (canvasScaler) {
        canvasScaler->SetEnabled(false);
        canvasScaler->SetEnabled(true);
    }
    // The canvas must have its camera and mode by now: the display order set in this call depends
    // on IsOverlay, which reads both.
    Open(sequence, exist, openOrder);
}

// With `exist` set, only the state flags, sequence, order and frame stamp are renewed. Components
// then get no OnOpen, and the hit tester keeps its state.
void CUIForm::Open(int sequence, bool exist, int openOrder) {
    m_isNeedClose = m_isClosed = m_isInFadeIn = m_isInFadeOut = false;
    m_sequence = sequence;
    SetDisplayOrder(openOrder);
    m_renderFrameStamp = 0;
    if (exist) return;

    // Runs on the first opening only, until UnInitialize clears the flag. The priority is saved
    // here, before SetPriority can change it on the open form, so that RestorePriority has the
    // template's value to go back to.
    if (!std::exchange(m_isInitialized, true)) {
        m_defaultPriority = m_priority;
        for (const auto& component : GetNode().GetAllInTree<CUIComponent>()) component->Initialize(this);
    }
    Notify(&CUIComponent::OnOpen);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(!m_disableInput);
}

// Only marks the form and tells its components; TurnToClosed completes the closing. The two state
// tests make OnClose arrive once per opening, however often Close is called.
void CUIForm::Close() {
    if (m_isAlwaysExit || m_isNeedClose || m_isClosed) return;
    m_isNeedClose = true;
    Notify(&CUIComponent::OnClose);
}

// Returns true in every case, since no fade can delay the closing. Without an event router the
// form still counts as closed, but nobody is told.
bool CUIForm::TurnToClosed(bool /*ignoreFadeOut*/) {
    m_isNeedClose = false;
    m_isClosed = true;
    if (EventRouter* router = EventRouter::GetInstance())
        router->BroadCastEvent<std::string>(UIEventID::UI_FORM_CLOSED, m_formPath);
    return true;
}

// The exchange lets this run again harmlessly, as when OnDestroy follows an earlier call, and
// skips a form that was never opened. Components are told before the references and lists are
// emptied, so they can still use them. Open does not look up the canvas, scaler or hit tester
// again.
void CUIForm::UnInitialize() {
    if (!std::exchange(m_isInitialized, false)) return;
    Notify(&CUIComponent::UnInitialize);
    m_formPath = m_formFadeInAnimationName = m_formFadeOutAnimationName = "";
    canvas = nullptr;
    canvasScaler = nullptr;
    graphicRaycaster = nullptr;
    m_uiComponents = m_customUpdateUIComponents = m_customLateUpdateUIComponents = {};
    m_relatedScenes.clear();
    m_initWidgetPositions.clear();
    m_asyncLoadedImages.clear();
}

// The update flags are read at this moment; a component that gains one later has to be added again
// to join that list.
void CUIForm::AddUIComponent(CUIComponent& component) {
    AddOnce(m_uiComponents, component);
    if (component.HasCustomUpdateFlag(eUpdate)) AddOnce(m_customUpdateUIComponents, component);
    if (component.HasCustomUpdateFlag(eLateUpdate)) AddOnce(m_customLateUpdateUIComponents, component);
}

void CUIForm::RemoveUIComponent(CUIComponent& component) {
    for (Components* list : {&m_uiComponents, &m_customUpdateUIComponents, &m_customLateUpdateUIComponents})
        std::ranges::replace(*list, Ref<CUIComponent>(component), Ref<CUIComponent>());
}

// For a subtree that leaves while the form lives on: its components are uninitialized, and the
// form's own state is not touched here.
void CUIForm::UnInitializeComponent(Node& root) {
    for (const auto& component : root.GetAllInTree<CUIComponent>()) component->UnInitialize();
}

// The count is taken at the start, so a component added by a callback waits for the next round.
// The smaller of the two sizes is the limit because a callback may also empty the list: with 5 at
// the start and UnInitialize called in the second, the size is 0 and the loop ends.
void CUIForm::Update(const Components& components, void (CUIComponent::*update)()) {
    const size_t present = components.size();
    for (size_t i = 0; i < std::min(present, components.size()); ++i)
        if (CUIComponent* component = components[i].Get();
            component && component->GetNode().ActiveInHierarchy())
            (component->*update)();
}

void CUIForm::CustomUpdate() { Update(m_customUpdateUIComponents, &CUIComponent::CustomUpdate); }

// Widgets and tiles are dealt with before the components run, and the stamp rises after them. A
// request made by a component in this update therefore carries the current stamp and is first
// looked at in the next one.
void CUIForm::CustomLateUpdate() {
    PlaceWidgets();
    RefreshTilesWhenDue();
    if (m_renderModeRevertCounter > 0 && --m_renderModeRevertCounter == 0)
        ChangeRenderMode(CanvasMode::World);
    Update(m_customLateUpdateUIComponents, &CUIComponent::CustomLateUpdate);
    ++m_renderFrameStamp;

    // Slots blanked by RemoveUIComponent are dropped only now, once the walk above has ended.
    for (Components* list : {&m_uiComponents, &m_customUpdateUIComponents, &m_customLateUpdateUIComponents})
        std::erase(*list, nullptr);
}

// For an open order of 7 and a priority of value 3, a camera form gets 3 * 1000 + 70 = 3070 and an
// overlay form 13070. The remainder keeps the last part below 1000, so it cannot reach into the
// next priority: 99 gives 990, and 100 starts again at 0. Steps of 10 leave numbers free between
// neighbouring forms.
int CUIForm::CalculateSortingOrder(enFormPriority priority, int openOrder) const {
    return (IsOverlay() ? c_overlayOrderMask : 0) + static_cast<int>(priority) * c_priorityOrderMask +
           openOrder * c_openOrderMask % c_priorityOrderMask;
}

// The open order is kept so that SetPriority can work out the number anew. A hidden form's canvas
// is off and stays off; it only takes the number. Components are told even when there is no
// canvas.
void CUIForm::SetDisplayOrder(int openOrder) {
    m_openOrder = openOrder;
    if (canvas) {
        m_sortingOrder = CalculateSortingOrder(m_priority, openOrder);
        canvas->SetSortingOrder(m_sortingOrder);
        // A canvas switched on goes last among those of its order, so the form reordered latest draws
        // over another of the same order.
        if (canvas->Enabled()) {
            canvas->SetEnabled(false);
            canvas->SetEnabled(true);
        }
    }
    Notify([this](CUIComponent& component) { component.SetSortingOrder(m_sortingOrder); });
}

// Gives 1, 0 or -1: comparing 3070 with 3010 yields 1 - 0 = 1.
int CUIForm::CompareTo(const CUIForm& uiForm) const {
    return (m_sortingOrder > uiForm.m_sortingOrder) - (m_sortingOrder < uiForm.m_sortingOrder);
}

// An unchanged priority does nothing, because even the same order, set again, would bring the
// canvas to the front of its equals.
void CUIForm::SetPriority(enFormPriority priority) {
    if (std::exchange(m_priority, priority) != priority) SetDisplayOrder(m_openOrder);
}

// Each reason is a bit, and only the first one switches the form off; later ones are just
// recorded.
void CUIForm::Hide(enFormHideFlag hideFlag, bool /*dispatchVisibleChangedEvent*/) {
    if (m_alwaysKeepVisible) return;
    m_hideFlags |= hideFlag;
    if (!m_isHided) SetShown(false);
}

// The form returns when no reason is left. Hidden by both, the flags are 1 | 2 = 3;
// Appear(HideByOtherForm) leaves 1 and the form stays hidden, then Appear(HideByCustom) leaves 0
// and shows it.
void CUIForm::Appear(enFormHideFlag hideFlag, bool /*dispatchVisibleChangedEvent*/) {
    if (m_alwaysKeepVisible) return;
    m_hideFlags &= ~hideFlag;
    if (m_isHided && m_hideFlags == 0) SetShown(true);
}

// Components are notified last, so OnAppear and OnHide find the canvas, input and scenes already
// switched.
void CUIForm::SetShown(bool shown) {
    m_isHided = !shown;
    SetCanvasEnable(shown);
    // Whoever drew the hidden canvas in another order meanwhile, the form comes back at its own.
    if (shown && canvas) canvas->SetSortingOrder(m_sortingOrder);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(shown && !m_disableInput);
    for (const RelatedScene& scene : m_relatedScenes) {
        CUIUtility::SetGameObjectLayer(scene.root,
                                       shown ? CUIUtility::c_UIBottomBg : CUIUtility::c_hideLayer);
        for (const Ref<Camera>& camera : scene.m_relatedSceneCamera)
            if (camera) camera->SetEnabled(shown);
    }
    Notify(shown ? &CUIComponent::OnAppear : &CUIComponent::OnHide);
}

// The node is switched even for a form with m_alwaysKeepVisible, where Hide and Appear return at
// once.
void CUIForm::SetActive(bool active) {
    GetNode().SetActive(active);
    if (active)
        Appear(HideByCustom);
    else
        Hide(HideByCustom);
}

void CUIForm::SetHideUnderForm(bool hideUnderForms) {
    m_hideUnderForms = hideUnderForms;
    CUIManager::Instance().ResetAllFormHideOrShowState();
}

// The name is what IsRelatedSceneExist searches for. The cameras are collected once, here, so one
// added to the scene later is not switched with the form.
void CUIForm::AddRelatedScene(Node& scene, std::string sceneName) {
    scene.SetName(std::move(sceneName));
    scene.SetParent(m_root);
    scene.SetLocalPosition(Vec3(0));
    scene.SetLocalEuler(Vec3(0));
    m_relatedScenes.push_back({scene, scene.GetAllInTree<Camera>()});
}

bool CUIForm::IsRelatedSceneExist(std::string_view sceneName) const {
    return std::ranges::any_of(m_relatedScenes, [&](const RelatedScene& scene) {
        // A scene may be destroyed while its entry remains, so the root is tested before its name
        // is read.
        return scene.root && scene.root->Name() == sceneName;
    });
}

// There is one entry per image: a repeated call replaces the path and flags but leaves the alpha
// alone, so a picture already showing does not vanish. `image` must not be null, as a new entry
// uses it directly.
void CUIForm::AddASyncLoadedImage(Ref<Image> image, std::string prefabPath, bool needCached,
                                  bool unloadBelongedAssetBundleAfterLoaded, bool isShowSpecMatrial) {
    const AsyncImage entry{image, std::move(prefabPath), needCached, unloadBelongedAssetBundleAfterLoaded,
                           isShowSpecMatrial};
    const auto known = std::ranges::find(m_asyncLoadedImages, image, &AsyncImage::image);
    if (known != m_asyncLoadedImages.end()) {
        *known = entry;
    } else {
        m_asyncLoadedImages.push_back(entry);
        image->SetAlpha(0);
    }
}

}  // namespace pw
