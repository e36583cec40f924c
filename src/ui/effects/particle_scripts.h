#pragma once

#include <string>
#include <vector>

#include "core/pools/pool_item.h"
#include "ui/forms/form_component.h"

namespace pw {

class CAsset;
class Renderer;

/// The template of an effect, held in memory for as long as its user lives.
class EffectAsset {
public:
    EffectAsset() = default;
    EffectAsset(const EffectAsset&) = delete;

    /// Lets go of the one before. None where the path yields no template.
    Ref<Node> Load(std::string_view path);
    void Release();

private:
    PoolItemHandle<CAsset> handle_;
};

/// A copy of the effect at the element's origin, on the element's layer, and active.
Ref<Node> PlaceEffect(const Node& effect, Node& element);

namespace Framework {

/// Puts one effect into its form when that opens, and gives it a depth.
/// Templates name it `Framework.CUIParticleScript`.
class CUIParticleScript final : public CUIComponent {
public:
    void OnOpen() override;
    /// Does nothing once there is an effect.
    void LoadRes();
    void LoadRes(std::string resName);
    /// Joins the form that it lies in now.
    void InitPS();

    /// To that of the nearest canvas above.
    void SetSortingOrder();
    void SetSortingOrder(int sortingOrder) override;

    void Describe(Fields& fields) override;

    Ref<Node> templateEffect;  // comes before the path
    std::string m_resPath;
    int addSortingOrder = 0;  // above the form
    Ref<Node> m_fxObj;

private:
    void OnDestroy() override;

    bool m_isFixScaleToForm = false, m_isFixScaleToParticleSystem = false;  // accepted, and without effect
    EffectAsset asset;
};

}  // namespace Framework

/// Keeps the effect under it in its form's sorting order, scales it to the form and hides it with the form.
class CUIParticleScript final : public CUIComponent {
public:
    static constexpr size_t kMostRenderers = 100;

    void Initialize(Ref<CUIForm> formScript) override;
    void UnInitialize() override;
    void OnHide() override;
    void OnAppear() override;
    void SetSortingOrder(int sortingOrder) override;

    /// Replaces the effect by the template at that path.
    void LoadRes(std::string resName);
    void ClearRes();
    /// Undoes the form's scale, so that the effect's lengths are world units.
    void ResetScale();
    void ResetParticleScale();
    static void InitializeParticleScaler(Node& element, float scale);

    void Describe(Fields& fields) override;

    std::string m_resPath;
    bool m_isFixScaleToForm = false;
    bool m_isFixScaleToParticleSystem = false;
    bool m_isEndlessPlay = true;  // while hidden it plays on, on an unseen layer

private:
    void OnStart() override;
    void LoadEffect();
    void CollectRenderers();
    void FitToForm();
    void SetShown(bool shown);

    std::vector<Ref<Renderer>> m_renderers;
    EffectAsset asset_;
};

}  // namespace pw
