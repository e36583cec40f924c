#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/forms/form_component.h"

namespace pw {

/// Finds nodes under a root by path, and remembers them.
class UIConfigLegacy {
public:
    /// With a prefix, a name's path begins where the prefix first occurs in it.
    explicit UIConfigLegacy(Ref<Node> root, std::optional<std::string> prefix = std::nullopt);

    /// None, and no fault, for a name that leads nowhere or lacks the prefix.
    Ref<Node> Get(const std::string& name, bool ignoreNull = false);
    Ref<Node> operator[](const std::string& name) { return Get(name); }
    template <class T>
    Ref<T> Get(const std::string& name, bool ignoreNull = false) {
        const Ref<Node> node = Get(name, ignoreNull);
        return node ? node->Get<T>() : nullptr;
    }

private:
    Ref<Node> m_rootTrans;
    std::optional<std::string> m_strPathPrefix;
    std::map<std::string, Ref<Node>> m_uiObjDict;
};

/// One state of a UIFrame.
class UIState {
public:
    virtual ~UIState() = default;
    virtual void OnRegister() {}
    virtual void OnRemove() {}
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnPause() {}
    virtual void OnResume() {}

    bool IsEnter = false;
};

/// Base of a form component whose registered states are pushed on a stack and popped off it.
class UIFrame : public CUIComponent {
public:
    using StatePtr = std::shared_ptr<UIState>;

    Ref<Node> Get(const std::string& name, bool ignoreNull = false) { return Config().Get(name, ignoreNull); }
    Ref<Node> operator[](const std::string& name) { return Get(name); }
    template <class T>
    Ref<T> Get(const std::string& name, bool ignoreNull = false) {
        return Config().Get<T>(name, ignoreNull);
    }

    /// Throws for an id that is taken, and for no state.
    void RegisterState(uint32_t id, StatePtr state);
    void UnregisterState(uint32_t id);

    /// Null for an unknown id. A state that lies lower in the stack too is resumed, not entered.
    StatePtr PushState(uint32_t id);
    StatePtr PopState();
    StatePtr GetTopState() const { return m_stateStack.empty() ? nullptr : m_stateStack.back(); }
    int GetStateCount() const { return static_cast<int>(m_stateStack.size()); }

protected:
    UIFrame() = default;
    /// The place to register the states.
    virtual void OnInitState() {}
    void OnCreate() override;
    void OnDestroy() override;

private:
    UIConfigLegacy& Config();

    std::optional<UIConfigLegacy> config_;
    std::map<uint32_t, StatePtr> m_registedState;
    std::vector<StatePtr> m_stateStack;
};

}  // namespace pw
