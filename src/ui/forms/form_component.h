#pragma once

#include "engine/scene/node.h"

namespace pw {

class CUIForm;

/// Which of its form's update lists a component joins; a set of bits.
enum enCustomUpdateFlag { eUpdate = 1, eLateUpdate = 2, eAll = eUpdate | eLateUpdate };

/// Base of every script that takes part in the life of the form above it. An override of any of its
/// hooks calls the base first.
class CUIComponent : public Component {
public:
    virtual void Initialize(Ref<CUIForm> formScript);
    virtual void UnInitialize();

    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnHide() {}
    virtual void OnAppear() {}
    virtual void SetSortingOrder(int /*sortingOrder*/) {}
    virtual void CustomUpdate() {}
    virtual void CustomLateUpdate() {}

    void SetBelongedList(Ref<CUIComponent> belongedListScript, int index);
    bool HasCustomUpdateFlag(enCustomUpdateFlag flag) const { return (m_customUpdateFlags & flag) != 0; }

    /// A clone beside the source, in the same place.
    static Ref<Node> Instantiate(Ref<Node> source) { return source->Clone(source->Parent()); }
    static Ref<Node> DuplicateGO(Ref<Node> source) { return Instantiate(source); }

    /// Registers every form component under `root`, active or not, with this one's form.
    void InitializeComponent(Node& root);

    template <class T>
    static Ref<T> GetComponentInChildren(const Node& go) {
        return go.GetInTree<T>();
    }

    Ref<CUIForm> myForm;
    Ref<CUIComponent> m_belongedListScript;  // the list that this is an element of
    int m_indexInlist = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    bool m_isInitialized = false;
    int m_customUpdateFlags = 0;  // set before Initialize
};

}  // namespace pw
