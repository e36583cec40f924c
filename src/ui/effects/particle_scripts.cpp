/*
 * Loads particle effects, places them under UI elements and keeps their order, visibility and
 * scale in step with the form. Two component classes share a name: the one in `Framework` leaves
 * sorting to a `UIDepth` on its node, while the one in `pw` sorts a list of renderers that it
 * collects itself. Both hold their loaded asset through `EffectAsset`, which has one at a time. In
 * the `pw` class, the effect is child 0 of the node, and loading, clearing and collecting rely on
 * that place.
 */
#include "ui/effects/particle_scripts.h"

#include "assets/instances/particle_scaler.h"
#include "assets/loading/asset_system.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/world/renderers/renderer.h"
#include "ui/effects/depth.h"
#include "ui/forms/form_root.h"
#include "ui/utility/ui_utility.h"

namespace pw {

Ref<Node> EffectAsset::Load(std::string_view path) {
    // Lets go of the previous asset first, so a failed load leaves nothing held.
    Release();
    CAsset* asset = ABSystem::ui().bundle.LoadImme(AbTag::Null, enResType::ePrefab, path, true);
    if (!asset) return nullptr;
    // The hold is taken in the name of this object, and `Release` gives it back under the same
    // owner.
    asset->Retain(this);
    handle_ = asset;
    return asset->resPrefab();
}

void EffectAsset::Release() {
    if (handle_) handle_.handle()->Release(this, true);
    handle_ = {};
}

Ref<Node> PlaceEffect(const Node& effect, Node& element) {
    const Ref<Node> instance = effect.Clone(element);
    instance->SetLocalPosition(Vec3(0));
    instance->SetLocalEuler(Vec3(0));
    instance->SetLocalScale(1);
    // The clone comes with its template's layers and would otherwise not be drawn with its
    // element.
    instance->SetLayerOfTree(element.Layer());
    instance->SetActive(true);
    return instance;
}

namespace Framework {

// Registered under its qualified name to keep it apart from the class of the same name in `pw`.
// The variable exists only so that its initializer runs at startup.
[[maybe_unused]] static const bool kRegistered = detail::RegisterComponent(
    "Framework.CUIParticleScript", typeid(CUIParticleScript), &detail::MakeComponent<CUIParticleScript>);

void CUIParticleScript::OnOpen() {
    CUIComponent::OnOpen();
    LoadRes();
}

void CUIParticleScript::LoadRes() {
    if (m_fxObj) return;
    // A template set on the component wins; the path is loaded only without one.
    const Ref<Node> effect = templateEffect || m_resPath.empty() ? templateEffect : asset.Load(m_resPath);
    if (!effect) return;
    m_fxObj = PlaceEffect(*effect, GetNode());
    const Ref<UIDepth> depth = GetNode().GetOrAdd<UIDepth>();
    // This field becomes the offset of `UIDepth`, not its base, although `UIDepth` has a field of
    // the same name for the base. With a form at 100 and 5 here, the effect is drawn at 105.
    depth->order = addSortingOrder;
    depth->ResetOrder();
}

void CUIParticleScript::LoadRes(std::string resName) {
    if (!m_isInitialized) return;
    m_resPath = std::move(resName);
    LoadRes();
    if (!myForm) return;
    SetSortingOrder(myForm->GetSortingOrder());
    if (myForm->IsHided()) OnHide();
}

void CUIParticleScript::InitPS() {
    UnInitialize();
    Initialize(GetNode().GetInParents<CUIForm>());
}

void CUIParticleScript::SetSortingOrder() { SetSortingOrder(SortingOrderAbove(GetNode())); }

void CUIParticleScript::SetSortingOrder(int sortingOrder) {
    if (const Ref<UIDepth> depth = GetNode().Get<UIDepth>()) depth->SetSortingOrder(sortingOrder);
}

void CUIParticleScript::OnDestroy() {
    asset.Release();
    CUIComponent::OnDestroy();
}

void CUIParticleScript::Describe(Fields& fields) {
    fields("templateEffect", templateEffect);
    fields("resPath", m_resPath);
    fields("fixScaleToForm", m_isFixScaleToForm);
    fields("fixScaleToParticleSystem", m_isFixScaleToParticleSystem);
    fields("addSortingOrder", addSortingOrder);
}

}  // namespace Framework

PW_COMPONENT(CUIParticleScript);

void CUIParticleScript::Initialize(Ref<CUIForm> formScript) {
    if (m_isInitialized) return;
    // A child that is already there counts as the effect, and nothing is loaded over it.
    if (GetNode().ChildCount() == 0) LoadEffect();
    // Done before joining the form, so that an order given from then on finds its renderers.
    CollectRenderers();
    CUIComponent::Initialize(formScript);
    FitToForm();
}

void CUIParticleScript::UnInitialize() {
    if (!m_isInitialized) return;
    // With the path gone, a later `Initialize` on an empty node loads nothing until `LoadRes`
    // names an effect.
    m_resPath.clear();
    m_renderers.clear();
    asset_.Release();
    CUIComponent::UnInitialize();
}

// A form is fitted to its camera only after its components have joined it.
void CUIParticleScript::OnStart() { FitToForm(); }

void CUIParticleScript::OnHide() {
    CUIComponent::OnHide();
    SetShown(false);
}

void CUIParticleScript::OnAppear() {
    CUIComponent::OnAppear();
    SetShown(true);
}

void CUIParticleScript::SetShown(bool shown) {
    // An endless effect only moves to the hidden layer: its node stays active, so it plays on
    // unseen and does not start anew when shown.
    if (m_isEndlessPlay)
        GetNode().SetLayerOfTree(shown ? CUIUtility::c_uiLayer : CUIUtility::c_hideLayer);
    else
        GetNode().SetActive(shown);
}

void CUIParticleScript::SetSortingOrder(int sortingOrder) {
    CUIComponent::SetSortingOrder(sortingOrder);
    for (const Ref<Renderer>& renderer : m_renderers)
        if (renderer) SortRenderer(*renderer, sortingOrder);
}

void CUIParticleScript::LoadRes(std::string resName) {
    if (!m_isInitialized) return;
    m_resPath = std::move(resName);
    // The scaler only knows what it did to the effect that goes.
    if (m_isFixScaleToParticleSystem) InitializeParticleScaler(GetNode(), 1);
    // The old effect has to go before the new one is placed, and the renderers are collected last,
    // so that the list holds those of the new effect only.
    ClearRes();
    LoadEffect();
    CollectRenderers();
    if (myForm) SetSortingOrder(myForm->GetSortingOrder());
    FitToForm();
}

void CUIParticleScript::ClearRes() {
    m_renderers.clear();
    asset_.Release();
    if (GetNode().ChildCount() == 0) return;
    Node& effect = GetNode().ChildAt(0);
    // Detached first, so that neither the child count nor the walk in `CollectRenderers` meets it
    // again, whenever the destruction takes place.
    effect.SetParent(nullptr);
    effect.Destroy();
}

void CUIParticleScript::LoadEffect() {
    // Put first because `ClearRes` removes the child at index 0.
    if (const Ref<Node> effect = m_resPath.empty() ? nullptr : asset_.Load(m_resPath))
        PlaceEffect(*effect, GetNode())->SetSiblingIndex(0);
}

void CUIParticleScript::CollectRenderers() {
    m_renderers.clear();
    GetNode().ForEachInTree([this](const Node& node) {
        // Renderers beyond `kMostRenderers` are left out, so they get no sorting order from here.
        if (const Ref<Renderer> renderer = node.Get<Renderer>();
            renderer && m_renderers.size() < kMostRenderers)
            m_renderers.push_back(renderer);
    });
}

void CUIParticleScript::FitToForm() {
    if (m_isFixScaleToForm) ResetScale();
    if (m_isFixScaleToParticleSystem) ResetParticleScale();
    // A newly placed effect is active, so under a hidden form it has to be hidden again.
    if (myForm && myForm->IsHided()) OnHide();
}

void CUIParticleScript::ResetScale() {
    const float scale = myForm ? myForm->GetNode().LocalScale().x : 0;
    // Undoes the form's scale: at 0.5 the node gets 2. Without a form, or at scale 0, it is left
    // as it is.
    if (scale != 0) GetNode().SetLocalScale({1 / scale, 1 / scale, 0});
}

void CUIParticleScript::ResetParticleScale() {
    if (!myForm) return;
    const auto aspect = [](Vec2 size) { return size.x / size.y; };
    const Ref<CanvasScaler> scaler = myForm->canvasScaler;
    // Only a canvas matched by width needs the correction. For a reference of 1920 x 1080 and a
    // form of 1600 x 1200, it is 1.333 / 1.778 = 0.75.
    const bool matchesWidth = scaler && scaler->match == 0;
    InitializeParticleScaler(
        GetNode(), matchesWidth ? aspect(myForm->GetNode().Rect().Size()) / aspect(scaler->reference) : 1);
}

void CUIParticleScript::InitializeParticleScaler(Node& element, float scale) {
    const Ref<ParticleScaler> scaler = element.GetOrAdd<ParticleScaler>();
    // An unchanged scale is not applied again. That is why `LoadRes` first goes back to 1:
    // otherwise a new effect that needs the same 0.75 would be passed over.
    if (scaler->particleScale == scale) return;
    scaler->particleScale = scale;
    scaler->alsoScaleGameobject = false;
    scaler->CheckAndApplyScale();
}

void CUIParticleScript::Describe(Fields& fields) {
    fields("resPath", m_resPath);
    fields("fixScaleToForm", m_isFixScaleToForm);
    fields("fixScaleToParticleSystem", m_isFixScaleToParticleSystem);
    fields("endlessPlay", m_isEndlessPlay);
}

}  // namespace pw
