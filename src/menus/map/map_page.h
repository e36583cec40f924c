#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pw {

class LevelItemCtrl;
class NewMainFormCtrl;

/// The pages that the map has at a level: those up to the level's own, and one to look ahead into.
int MapPageCount(int level);

/// One page of the level map: sixteen nodes, the road through them and the landscape round it.
class levelBgItem final : public Component {
public:
    void Init(int id, Ref<NewMainFormCtrl> home);

    /// From the page's first level upward, also once they lie under another parent.
    const std::vector<Ref<LevelItemCtrl>>& Nodes() const { return nodes_; }

    /// A page has its landscape, and its rewards float, only while it is in sight.
    void SetInSight(bool inSight);

    void Describe(Fields& fields) override;

    int BG_ID = 0;  // counted from the bottom of the map
    Ref<NewMainFormCtrl> newMainFormCtr;

private:
    void LayRoad();
    void FloatRewards(float height);

    std::vector<std::string> landscapes_;  // templates, which the pages take in turn
    std::vector<Ref<LevelItemCtrl>> nodes_;
    Ref<Node> landscape_;
    Tween floating_;
};

}  // namespace pw
