#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pw {

class ScrollViewPage;
class Toggle;

/// The dots under a ScrollViewPage on the same node, and the clock that turns its pages.
class ScrollViewPageBar final : public Component {
public:
    bool isPlaying = false;

    /// Starts turning the pages, a whole interval from now.
    void Play();

    /// Shows that many dots, the first switched on. Left alone, it starts with one for each page.
    void SetTipsCount(int count);
    void ClearItems();

    /// A dot that is shown and switched off; none without a template.
    Ref<Toggle> GetItem();
    void RemoveItem(Ref<Toggle> item);
    void OnPageIndexChange(int idx);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool playOnAwake = true;
    bool loop = true;
    float playInterval = 3;
    Ref<Node> tipsRoot;
    Ref<Toggle> tipsItemPfb;

    Ref<ScrollViewPage> page;
    float playTimer = 0;
    bool counted_ = false;  // SetTipsCount was called
    std::vector<Ref<Toggle>> inUse_, spares_;
};

}  // namespace pw
