#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "ui/forms/form_root.h"

namespace pw {

class EventSystem;

/// Opens and closes every screen, keeps them in draw order, hides the covered ones and gives input
/// to those on top. A close is finished by the next update.
class CUIManager final : public CSingleton<CUIManager> {
public:
    using Forms = std::vector<Ref<CUIForm>>;

    static constexpr Vec2 s_resolution{750, 1334};
    static constexpr int c_formCameraDepth = 10;
    static constexpr float s_formCameraDepth = c_formCameraDepth;
    static constexpr float s_orthographicSize = 5;
    static constexpr std::string_view s_uiCameraName = "UICamera";

    void Init() override;
    void Update();
    void LateUpdate();

    /// A form that is listed at the path already, even one that is closing, is returned as it is.
    /// None when the template cannot be loaded.
    Ref<CUIForm> OpenForm(std::string_view formPath, bool useFormPool = false,
                          bool useCameraRenderMode = true, bool bReopen = false);

    void CloseForm(std::string_view formPath);
    void CloseForm(const CUIForm& formScript);
    void CloseForm(int formSequence);
    void CloseAllForm(const std::optional<std::vector<std::string>>& exceptFormNames, bool closeImmediately,
                      bool clearFormPool);
    void ClearFormPool();

    // These find only forms that are neither closing nor closed.
    Ref<CUIForm> GetForm(std::string_view formPath) const;
    Ref<CUIForm> GetForm(int formSequence) const;
    Ref<CUIForm> GetFormByInstanceID(int instID) const;

    template <class T>
    Ref<T> GetForm(std::string_view formPath) const {
        const Ref<CUIForm> form = GetForm(formPath);
        return form ? form->GetNode().Get<T>() : nullptr;
    }

    bool HasForm() const { return !m_forms.empty(); }
    const Forms& GetForms() const { return m_forms; }
    Ref<CUIForm> GetTopForm(bool containNonRaycaster) const;
    int GetMaxSortingOrder(bool containOverlay) const;
    static std::string GetFormName(std::string_view formPath);

    /// Counted from 1; 0 for a form that is not open.
    int GetFormOpenOrder(int formSequence) const;
    void AddToExistFormSequenceList(int formSequence) { m_existFormSequences.push_back(formSequence); }
    void RemoveFromExistFormSequenceList(int formSequence);

    void ResetAllFormHideOrShowState() { m_needUpdateRaycasterAndHide = true; }
    void OnScreenResolutionChanged();

    void DisableInput();
    void EnableInput();
    Ref<EventSystem> GetEventSystem() const { return m_uiInputEventSystem; }
    Ref<Camera> uiCamera() const { return m_uiCamera; }

    /// In pixels from the screen's top left; all zero for a node without a rectangle.
    Rect GetRect(Node& node) const;

    /// The hit testers keep no list between two tests, so there is nothing to empty.
    void ClearEventGraphicsData() {}

    Callback<void(const Forms&)> onFormSorted;
    int s_uiSystemRenderFrameCounter = 0;
    Rect m_centerScreenRect{0, 0, 1, 1};  // the middle of the screen, at most twice as wide as high

private:
    void CreateCamera();
    void SetCenterScreenRect();
    Ref<CUIForm> CreateForm(std::string_view formPath, bool useFormPool);
    void OnCreateNewForm(CUIForm& form, std::string_view formPath, bool useCameraRenderMode);
    int NextSequence();
    void CloseGroupForm(const CUIForm& newcomer);
    bool FinishIfClosing(size_t index);
    void Recycle(Ref<CUIForm> form);
    void ProcessFormList(bool sort, bool handleInputAndHide);
    void UpdateFormHided();
    void UpdateFormRaycaster();

    template <class Matches>
    void CloseWhere(Matches matches);
    template <class Matches>
    Ref<CUIForm> LiveWhere(Matches matches) const;

    Forms m_forms;  // the topmost last, after each sort
    Forms m_pooledForms;
    std::vector<int> m_existFormSequences;  // in the order of opening
    int m_formSequence = 0;
    bool m_needSortForms = false;
    bool m_needUpdateRaycasterAndHide = false;

    Ref<Node> m_uiRoot;
    Ref<EventSystem> m_uiInputEventSystem;
    Ref<Camera> m_uiCamera;
};

// What the screens say all the time.

inline Ref<CUIForm> OpenForm(std::string_view path) { return CUIManager::Instance().OpenForm(path); }

/// Opens the form and gives its script, to hand it data; none if it is closing or cannot be loaded.
template <class T>
Ref<T> OpenForm(std::string_view path) {
    OpenForm(path);
    return CUIManager::Instance().GetForm<T>(path);
}

template <class T = CUIForm>
Ref<T> GetForm(std::string_view path) {
    const CUIManager* manager = CUIManager::GetInstance();
    return manager ? manager->GetForm<T>(path) : nullptr;
}

void CloseForm(std::string_view path);

}  // namespace pw
