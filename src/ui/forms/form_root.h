#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/pools/pool_item.h"
#include "engine/base/named_enum.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/forms/form_component.h"

namespace pw {

class Camera;
class CanvasScaler;
class CAsset;
class HitTester;
class Image;
class TiledHitTester;

PW_ENUM(enFormPriority, Priority0, Priority1, Priority2, Priority3, Priority4, Priority5, Priority6,
        Priority7, Priority8, Priority9, Loading);
PW_ENUM(enFormFadeAnimationType, None, Animation, Animator);

/// Why a form is hidden; a set of bits.
enum enFormHideFlag { HideByCustom = 1, HideByOtherForm = 2 };

/// The component on every form's root. It owns the form's draw order, its visibility and input state,
/// and the list of form components under it.
class CUIForm final : public Component {
public:
    static constexpr int c_openOrderMask = 10;
    static constexpr int c_priorityOrderMask = 1000;
    static constexpr int c_overlayOrderMask = 10000;
    static constexpr int c_renderModeRevertCounter = 30;

    CUIForm();

    /// A new instance of the template, holding its asset; none when it cannot be loaded.
    static Ref<CUIForm> LoadRes(std::string_view path);

    // Opening and closing, driven by the form manager.
    void Open(std::string_view formPath, Ref<Camera> camera, int sequence, bool exist, int openOrder);
    void Open(int sequence, bool exist, int openOrder);
    void Close();
    bool TurnToClosed(bool ignoreFadeOut);
    void UnInitialize();
    void CustomUpdate();
    void CustomLateUpdate();

    int GetSequence() const { return m_sequence; }
    bool IsNeedClose() const { return m_isNeedClose; }
    bool IsClosed() const { return m_isClosed; }

    // Its components.
    void AddUIComponent(CUIComponent& component);
    void RemoveUIComponent(CUIComponent& component);
    static void UnInitializeComponent(Node& root);

    // Draw order.
    void SetDisplayOrder(int openOrder);
    int CalculateSortingOrder(enFormPriority priority, int openOrder) const;
    int GetSortingOrder() const { return m_sortingOrder; }
    int CompareTo(const CUIForm& uiForm) const;
    void SetPriority(enFormPriority priority);
    void RestorePriority() { SetPriority(m_defaultPriority); }

    // Visibility.
    void Hide(enFormHideFlag hideFlag, bool dispatchVisibleChangedEvent = true);
    void Appear(enFormHideFlag hideFlag, bool dispatchVisibleChangedEvent = true);
    bool IsHided() const { return m_isHided; }
    void SetActive(bool active);
    void SetHideUnderForm(bool hideUnderForms);

    /// Puts a 3D scene under `m_root`, to be shown and hidden with the form.
    void AddRelatedScene(Node& scene, std::string sceneName);
    bool IsRelatedSceneExist(std::string_view sceneName) const;

    // The canvas and the screen.
    bool IsOverlay() const;
    bool IsCanvasEnabled() const;
    void SetCanvasEnable(bool bEnable);
    Ref<Camera> GetCamera() const;
    Ref<HitTester> GetGraphicRaycaster() const { return graphicRaycaster; }
    CanvasMode GetRenderMode() const;
    void ChangeRenderMode(CanvasMode targetMode);
    void OnScreenResolutionChanged();
    void RequestKarstGraphicRaycasterUpdateTiles();
    Vec2 GetReferenceResolution() const;
    void MatchScreen();
    float ChangeScreenValueToForm(float value) const { return value * FormUnitsPerPixel(); }
    float ChangeFormValueToScreen(float value) const { return value / FormUnitsPerPixel(); }

    /// Holds the widget at a world position through the next two late updates, while layout settles.
    void InitializeWidgetPosition(Ref<Node> widget, Vec3 worldPosition);

    /// Notes an image whose picture is still to come, and makes it transparent meanwhile.
    void AddASyncLoadedImage(Ref<Image> image, std::string prefabPath, bool needCached,
                             bool unloadBelongedAssetBundleAfterLoaded, bool isShowSpecMatrial);

    void SetCanChangeCameraTypeInBattle(bool can) { m_isCanChangeCameraTypeInBattle = can; }
    bool GetCanChangeCameraTypeInBattle() const { return m_isCanChangeCameraTypeInBattle; }

    // A form opens and closes at once: it never fades.
    bool IsNeedFadeIn() const { return false; }
    bool IsNeedFadeOut() const { return false; }
    bool IsInFadeIn() const { return m_isInFadeIn; }
    bool IsInFadeOut() const { return m_isInFadeOut; }
    void StartFadeIn() {}
    void StartFadeOut() {}
    void UpdateFadeIn() {}
    void UpdateFadeOut() {}
    void RePlayFadIn() {}

    void Describe(Fields& fields) override;

    // Set by the template.
    Vec2 m_referenceResolution;
    bool m_isSingleton = true;
    bool m_isModal = true;
    enFormPriority m_priority = enFormPriority::Priority3;
    int m_group = 0;
    bool m_disableInput = false;
    bool m_hideUnderForms = false;
    bool m_alwaysKeepVisible = false;
    bool m_isAlwaysExit = false;  // "always exists": ignores requests to close
    bool m_useFormPool = false;
    bool m_enableMultiClickedEvent = true;
    bool m_isExceptionOfRaycastSorting = false;
    Ref<Node> m_root;

    std::string m_formPath;
    int m_sortingOrder = 0;
    Ref<Canvas> canvas;
    Ref<CanvasScaler> canvasScaler;

private:
    using Components = std::vector<Ref<CUIComponent>>;

    struct RelatedScene {
        Ref<Node> root;
        std::vector<Ref<Camera>> m_relatedSceneCamera;
    };
    struct WidgetPosition {
        int m_renderFrameStamp;
        Ref<Node> m_widget;
        Vec3 m_worldPosition;
    };
    struct AsyncImage {
        Ref<Image> image;
        std::string prefabPath;
        bool needCached, unloadBelongedAssetBundleAfterLoaded, isShowSpecMatrial;
    };

    void OnCreate() override;
    void OnDestroy() override;

    template <class Notice>
    void Notify(Notice notice);
    static void Update(const Components& components, void (CUIComponent::*update)());
    void HoldAsset(CAsset* held);
    void SetShown(bool shown);
    void PlaceWidgets();
    void RefreshTilesWhenDue();
    TiledHitTester* karstGraphicRaycaster() const;
    float FormUnitsPerPixel() const;

    bool m_isCanChangeCameraTypeInBattle = true;
    enFormFadeAnimationType m_formFadeInAnimationType = enFormFadeAnimationType::None;
    enFormFadeAnimationType m_formFadeOutAnimationType = enFormFadeAnimationType::None;
    std::string m_formFadeInAnimationName, m_formFadeOutAnimationName;

    Ref<HitTester> graphicRaycaster;
    PoolItemHandle<CAsset> asset;
    enFormPriority m_defaultPriority = enFormPriority::Priority3;
    int m_sequence = 0;
    int m_openOrder = 0;
    int m_hideFlags = 0;
    int m_renderFrameStamp = 0;  // late updates since the last opening
    int m_renderModeRevertCounter = 0;
    std::optional<int> m_requestKarstGraphicRaycasterUpdateTilesFrameStamp;
    bool m_isInitialized = false;
    bool m_isNeedClose = false;
    bool m_isClosed = false;
    bool m_isHided = false;
    bool m_isInFadeIn = false;
    bool m_isInFadeOut = false;

    // A component that leaves is blanked, so that a walk under way keeps its place.
    Components m_uiComponents, m_customUpdateUIComponents, m_customLateUpdateUIComponents;
    std::vector<RelatedScene> m_relatedScenes;
    std::vector<WidgetPosition> m_initWidgetPositions;
    std::vector<AsyncImage> m_asyncLoadedImages;
};

}  // namespace pw
