/*
 * Runs the life of the forms through one list, m_forms. Opening takes a form from the pool or
 * loads it, gives it a new sequence number and lists it. Closing calls the form's Close, and
 * FinishIfClosing, reached from Update, later takes it off the list and pools or destroys it. Both
 * set m_needSortForms, upon which Update renumbers and sorts the forms, hides the covered ones and
 * chooses which take input. Init comes before all this, since it makes the root and the camera
 * that the forms are given.
 */
#include "ui/forms/form_manager.h"

#include <algorithm>

#include "core/files/file_manager.h"
#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "engine/graphics/camera.h"
#include "engine/platform/display/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/hit_tester.h"
#include "ui/utility/ui_utility.h"

namespace pw {
namespace {

// Far from the level, so that nothing of one comes before the other's camera.
constexpr Vec3 kRootPosition{1000, 1000, 1000};

bool TakesInput(const CUIForm& form) {
    const Ref<HitTester> tester = form.GetGraphicRaycaster();
    return tester && tester->IsRunning();
}

}  // namespace

void CloseForm(std::string_view path) {
    if (CUIManager* manager = CUIManager::GetInstance()) manager->CloseForm(path);
}

void CUIManager::Init() {
    m_uiRoot = Node::Create("UIRoot");
    m_uiRoot->KeepAcrossScenes();
    m_uiRoot->SetLocalPosition(kRootPosition);

    // An event system that the scene already has is used before a new one is made; under the root
    // it is kept when the scene changes.
    m_uiInputEventSystem = Scene::Current().FindComponent<EventSystem>();
    if (!m_uiInputEventSystem) m_uiInputEventSystem = Node::Create("EventSystem")->Add<EventSystem>();
    m_uiInputEventSystem->GetNode().SetParent(m_uiRoot);

    CreateCamera();
    SetCenterScreenRect();
}

void CUIManager::CreateCamera() {
    m_uiCamera = Node::Create(std::string(s_uiCameraName), m_uiRoot)->Add<Camera>();
    m_uiCamera->orthographic = true;
    m_uiCamera->orthographicSize = s_orthographicSize;
    // Only depth is cleared, so the picture of the cameras drawn earlier stays visible behind the
    // forms.
    m_uiCamera->clear = CameraClear::Depth;
    m_uiCamera->cullingMask = 1u << CUIUtility::c_uiLayer;
    m_uiCamera->depth = s_formCameraDepth;
}

void CUIManager::SetCenterScreenRect() {
    const Vec2 screen = Screen::Size();
    // A screen of 2400 by 1000 gives a width of 2000 with its left edge at 200; one of 1080 by
    // 1920 keeps its full width.
    const float width = std::min(screen.x, 2 * screen.y);
    m_centerScreenRect = {(screen.x - width) / 2, 0, width, screen.y};
    if (width == screen.x) m_uiCamera->viewport = {0, 0, 1, 1};
}

Ref<CUIForm> CUIManager::OpenForm(std::string_view formPath, bool useFormPool, bool useCameraRenderMode,
                                  bool bReopen) {
    const auto listed = std::ranges::find_if(m_forms, [&](const Ref<CUIForm>& form) {
        return form && form->m_formPath == formPath && !form->IsClosed();
    });
    Ref<CUIForm> form = listed == m_forms.end() ? nullptr : *listed;
    if (!form) {
        form = CreateForm(formPath, useFormPool);
        if (!form) return nullptr;
        OnCreateNewForm(*form, formPath, useCameraRenderMode);
    } else if (bReopen && form->m_isSingleton) {
        // The old number goes and a new one joins at the end: with 3, 4 and 5 open, reopening 3
        // leaves 4, 5 and 6, and its open order rises from 1 to 3.
        RemoveFromExistFormSequenceList(form->GetSequence());
        const int sequence = NextSequence();
        form->Open(sequence, true, GetFormOpenOrder(sequence));
    }
    // Only ever turned on here: a call without useFormPool does not take a listed form out of
    // pooling.
    if (useFormPool) form->m_useFormPool = true;
    return form;
}

Ref<CUIForm> CUIManager::CreateForm(std::string_view formPath, bool useFormPool) {
    const auto pooled = std::ranges::find_if(m_pooledForms, [&](const Ref<CUIForm>& form) {
        return form && EqualIgnoringCase(form->m_formPath, formPath);
    });
    if (pooled != m_pooledForms.end()) {
        const Ref<CUIForm> form = *pooled;
        m_pooledForms.erase(pooled);
        return form;
    }
    const Ref<CUIForm> form = CUIForm::LoadRes(formPath);
    if (form) form->m_useFormPool = useFormPool;
    return form;
}

int CUIManager::NextSequence() {
    AddToExistFormSequenceList(++m_formSequence);
    m_needSortForms = true;
    return m_formSequence;
}

void CUIManager::OnCreateNewForm(CUIForm& form, std::string_view formPath, bool useCameraRenderMode) {
    form.GetNode().SetActive(true);
    form.GetNode().SetParent(m_uiRoot, false);
    const int sequence = NextSequence();
    m_forms.emplace_back(form);
    form.Open(formPath, useCameraRenderMode ? m_uiCamera : nullptr, sequence, false,
              GetFormOpenOrder(sequence));
    if (form.m_group > 0) CloseGroupForm(form);
    // The counterpart of the Hide that Recycle gives a form on its way into the pool.
    form.Appear(HideByCustom);
}

// With the sequences 4, 7 and 9 open, 7 has the order 2. The numbers only grow and are added at
// the end, so a later opening has a higher order.
int CUIManager::GetFormOpenOrder(int formSequence) const {
    const auto found = std::ranges::find(m_existFormSequences, formSequence);
    return found == m_existFormSequences.end() ? 0
                                               : static_cast<int>(found - m_existFormSequences.begin()) + 1;
}

void CUIManager::RemoveFromExistFormSequenceList(int formSequence) {
    if (const int order = GetFormOpenOrder(formSequence))
        m_existFormSequences.erase(m_existFormSequences.begin() + order - 1);
}

// By index: a form's close hook may open others.
template <class Matches>
void CUIManager::CloseWhere(Matches matches) {
    // The size is read anew each round, so a form that a close hook opens is tested too, and
    // closed if it matches.
    for (size_t i = 0; i < m_forms.size(); ++i)
        if (CUIForm* form = m_forms[i].Get(); form && matches(*form)) form->Close();
}

void CUIManager::CloseForm(std::string_view formPath) {
    CloseWhere([&](const CUIForm& form) { return form.m_formPath == formPath; });
}

void CUIManager::CloseForm(const CUIForm& formScript) {
    CloseWhere([&](const CUIForm& form) { return &form == &formScript; });
}

void CUIManager::CloseForm(int formSequence) {
    CloseWhere([&](const CUIForm& form) { return form.GetSequence() == formSequence; });
}

void CUIManager::CloseGroupForm(const CUIForm& newcomer) {
    CloseWhere([&](const CUIForm& form) { return form.m_group == newcomer.m_group && &form != &newcomer; });
}

void CUIManager::CloseAllForm(const std::optional<std::vector<std::string>>& exceptFormNames,
                              bool closeImmediately, bool clearFormPool) {
    CloseWhere([&](const CUIForm& form) {
        return !exceptFormNames || std::ranges::count(*exceptFormNames, form.m_formPath) == 0;
    });
    if (closeImmediately) {
        // A finished form leaves the list and the next one moves into its place, so the index
        // advances only when nothing was removed.
        for (size_t i = 0; i < m_forms.size();)
            if (!FinishIfClosing(i)) ++i;
        // Without an exception list the sorting is left to the next Update, through the flag that
        // FinishIfClosing sets.
        if (exceptFormNames) ProcessFormList(true, true);
    }
    // Comes last, because forms finished above may just have entered the pool. Those still closing
    // get there in a later Update and are not cleared by this call.
    if (clearFormPool) ClearFormPool();
}

void CUIManager::ClearFormPool() {
    for (const Ref<CUIForm>& form : std::exchange(m_pooledForms, {}))
        if (form) form->UnInitialize();
}

template <class Matches>
Ref<CUIForm> CUIManager::LiveWhere(Matches matches) const {
    for (const Ref<CUIForm>& form : m_forms)
        if (form && !form->IsNeedClose() && !form->IsClosed() && matches(*form)) return form;
    return nullptr;
}

Ref<CUIForm> CUIManager::GetForm(std::string_view formPath) const {
    return LiveWhere([&](const CUIForm& form) { return form.m_formPath == formPath; });
}

Ref<CUIForm> CUIManager::GetForm(int formSequence) const {
    return LiveWhere([&](const CUIForm& form) { return form.GetSequence() == formSequence; });
}

Ref<CUIForm> CUIManager::GetFormByInstanceID(int instID) const {
    return LiveWhere([&](const CUIForm& form) { return form.GetNode().InstanceId() == instID; });
}

Ref<CUIForm> CUIManager::GetTopForm(bool containNonRaycaster) const {
    Ref<CUIForm> top;
    for (const Ref<CUIForm>& form : m_forms) {
        if (!form) continue;
        // Unless all forms are wanted, one that takes input counts if it is not marked as an
        // exception, and one that takes none counts only if it is.
        const bool counts = containNonRaycaster || form->m_isExceptionOfRaycastSorting != TakesInput(*form);
        if (!top || (counts && form->CompareTo(*top) > 0)) top = form;
    }
    return top;
}

int CUIManager::GetMaxSortingOrder(bool containOverlay) const {
    int highest = 0;
    for (const Ref<CUIForm>& form : m_forms)
        if (form && (containOverlay || !form->IsOverlay())) highest = std::max(highest, form->m_sortingOrder);
    return highest;
}

std::string CUIManager::GetFormName(std::string_view formPath) {
    return CFileManager::EraseExtension(CFileManager::GetFullName(formPath));
}

void CUIManager::Update() {
    for (size_t i = 0; i < m_forms.size();) {
        // Updated before the test for closing, so a form that asks to close in its own update can
        // be finished in the same round.
        if (const Ref<CUIForm> form = m_forms[i]) form->CustomUpdate();
        if (!FinishIfClosing(i)) ++i;
    }
    const bool sort = std::exchange(m_needSortForms, false);
    // The exchange stands before the "or" so that its flag is cleared even when a sort is due.
    // Both flags are cleared before the work, which keeps a request made during it for the next
    // Update.
    if (std::exchange(m_needUpdateRaycasterAndHide, false) || sort) ProcessFormList(sort, true);
}

void CUIManager::LateUpdate() {
    for (size_t i = 0; i < m_forms.size(); ++i)
        if (const Ref<CUIForm> form = m_forms[i]) form->CustomLateUpdate();
    ++s_uiSystemRenderFrameCounter;
}

bool CUIManager::FinishIfClosing(size_t index) {
    if (index >= m_forms.size()) return false;
    const Ref<CUIForm> form = m_forms[index];
    if (form && form->IsNeedClose()) form->TurnToClosed(true);
    if (form && !form->IsClosed()) return false;
    if (form) Recycle(form);
    // Erased by value, since the calls above may have shifted the list and made the index stale.
    // An empty handle also arrives here, and then all empty ones go at once.
    std::erase(m_forms, form);
    m_needSortForms = true;
    return true;
}

void CUIManager::Recycle(Ref<CUIForm> form) {
    RemoveFromExistFormSequenceList(form->GetSequence());
    if (form->m_useFormPool) {
        form->Hide(HideByCustom);
        m_pooledForms.push_back(form);
        return;
    }
    Guarded("closing a form", [&] {
        form->SetCanvasEnable(false);
        form->UnInitialize();
    });
    form->GetNode().Destroy();
}

void CUIManager::ProcessFormList(bool sort, bool handleInputAndHide) {
    // The comparison below dereferences both handles, so empty ones have to go first.
    std::erase(m_forms, nullptr);
    if (sort) {
        // The orders first: a new form's was reckoned while those now gone still counted.
        for (const Ref<CUIForm>& form : Forms(m_forms))
            form->SetDisplayOrder(GetFormOpenOrder(form->GetSequence()));
        std::ranges::stable_sort(m_forms, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    }
    if (handleInputAndHide) {
        // Goes before the input pass, which skips hidden forms.
        UpdateFormHided();
        UpdateFormRaycaster();
    }
    if (onFormSorted) onFormSorted(m_forms);
}

void CUIManager::UpdateFormHided() {
    bool covered = false;
    for (const Ref<CUIForm>& form : Forms(m_forms.rbegin(), m_forms.rend())) {
        if (covered) {
            form->Hide(HideByOtherForm);
        } else {
            form->Appear(HideByOtherForm);
            // A form that is itself hidden covers nothing. With A, B and C from bottom to top and
            // m_hideUnderForms set on B, C and B appear and A is hidden.
            covered = !form->IsHided() && form->m_hideUnderForms;
        }
    }
}

void CUIManager::UpdateFormRaycaster() {
    bool reached = true;
    for (const Ref<CUIForm>& form : Forms(m_forms.rbegin(), m_forms.rend())) {
        // Such a form keeps its tester as it was and, even if modal, blocks nothing below. With a
        // modal B between A and C, C and B take input, and A, the lowest, does not.
        if (form->m_disableInput || form->IsHided()) continue;
        if (const Ref<HitTester> tester = form->GetGraphicRaycaster()) tester->SetEnabled(reached);
        if (form->m_isModal) reached = false;
    }
}

void CUIManager::OnScreenResolutionChanged() {
    // Pooled forms are told as well, because they are reopened without being loaded again.
    for (const Forms* forms : {&m_forms, &m_pooledForms})
        for (const Ref<CUIForm>& form : *forms)
            if (form) form->OnScreenResolutionChanged();
    SetCenterScreenRect();
}

void CUIManager::DisableInput() {
    if (m_uiInputEventSystem) m_uiInputEventSystem->GetNode().SetActive(false);
}

void CUIManager::EnableInput() {
    if (m_uiInputEventSystem) m_uiInputEventSystem->GetNode().SetActive(true);
}

Rect CUIManager::GetRect(Node& node) const {
    if (!node.HasRect()) return {};
    const auto corners = node.Rect().WorldCorners();
    const auto onScreen = [&](int corner) { return Vec2(m_uiCamera->WorldToScreen(corners[corner])); };
    const Vec2 size = glm::abs(onScreen(2) - onScreen(0));
    // Corner 1 is the top left, and the screen's y runs upwards: at a height of 1334, a corner at
    // 100, 1300 gives x 100 and y 34.
    Rect rect{onScreen(1).x, Screen::Height() - onScreen(1).y, size.x, size.y};
    // Mirroring puts corner 1 on the right, so the left edge lies one width back: a corner at 300
    // and a width of 200 give 100. The same holds for y.
    if (node.LocalScale().x < 0) rect.x -= size.x;
    if (node.LocalScale().y < 0) rect.y -= size.y;
    return rect;
}

}  // namespace pw
