/*
 * Finds nodes by path through a cache, and runs a frame's states through a registry and a stack.
 * States are registered by id in a map; a push pauses the top state and puts the new one above it,
 * and a pop exits the top state and resumes the one below. Registry and stack share ownership, so
 * a state unregistered while stacked lives on until it is popped.
 */
#include "ui/legacy/frame.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pw {

UIConfigLegacy::UIConfigLegacy(Ref<Node> root, std::optional<std::string> prefix)
    : m_rootTrans(root), m_strPathPrefix(std::move(prefix)) {
    if (m_strPathPrefix && !m_strPathPrefix->ends_with('/')) *m_strPathPrefix += '/';
}

Ref<Node> UIConfigLegacy::Get(const std::string& name, bool) {
    if (const auto known = m_uiObjDict.find(name); known != m_uiObjDict.end()) return known->second;
    // The prefix stays part of the path: with `ui/`, the name `root/ui/a` is looked up as `ui/a`.
    const size_t start = m_strPathPrefix ? name.find(*m_strPathPrefix) : 0;
    const Ref<Node> node =
        m_rootTrans && start != name.npos ? m_rootTrans->Find(name.substr(start)) : nullptr;
    // Only hits are kept, so a node that is missing now can still be found by a later call.
    if (node) m_uiObjDict.emplace(name, node);
    return node;
}

void UIFrame::RegisterState(uint32_t id, StatePtr state) {
    if (!state || !m_registedState.try_emplace(id, state).second)
        throw std::invalid_argument(fmt::format("the state {} is missing, or registered already", id));
    state->OnRegister();
}

void UIFrame::UnregisterState(uint32_t id) {
    // The entry leaves the map before the callback runs, so OnRemove sees the id as free.
    if (const auto entry = m_registedState.extract(id)) entry.mapped()->OnRemove();
}

UIFrame::StatePtr UIFrame::PushState(uint32_t id) {
    const auto found = m_registedState.find(id);
    if (found == m_registedState.end()) return nullptr;
    const StatePtr state = found->second;
    if (const StatePtr top = GetTopState()) top->OnPause();
    m_stateStack.push_back(state);
    // IsEnter is still set for a state already on the stack: with A, then B, a second push of A
    // resumes it.
    if (std::exchange(state->IsEnter, true))
        state->OnResume();
    else
        state->OnEnter();
    return state;
}

UIFrame::StatePtr UIFrame::PopState() {
    const StatePtr state = GetTopState();
    if (!state) return nullptr;
    m_stateStack.pop_back();
    state->IsEnter = false;
    state->OnExit();
    if (const StatePtr top = GetTopState()) top->OnResume();
    return state;
}

void UIFrame::OnCreate() {
    CUIComponent::OnCreate();
    OnInitState();
}

void UIFrame::OnDestroy() {
    // Stacked A then B gives B exit, A resume, A exit. The stack empties before the registry, so a
    // state's OnExit comes ahead of its OnRemove.
    CUIComponent::OnDestroy();
    while (GetStateCount() > 0) PopState();
    while (!m_registedState.empty()) UnregisterState(m_registedState.begin()->first);
}

UIConfigLegacy& UIFrame::Config() { return config_ ? *config_ : config_.emplace(GetNode()); }

}  // namespace pw
