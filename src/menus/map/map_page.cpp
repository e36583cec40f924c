#include "menus/map/map_page.h"

#include "engine/content/templates.h"
#include "engine/scene/components/fields.h"
#include "engine/tween/tweens.h"
#include "menus/map/landscape/map_stroke.h"
#include "menus/map/level_node.h"
#include "state/player/player_data.h"

namespace pw {
namespace {

constexpr int kNodes = PlayerData::Scen_Levev_Max;
constexpr int kLeadInNodes = 3;  // the first page's road comes in from below the screen
constexpr float kFloatSeconds = 2;

}  // namespace

PW_COMPONENT(levelBgItem);

int MapPageCount(int level) { return (std::max(level, 1) - 1) / kNodes + 2; }

void levelBgItem::Describe(Fields& fields) { fields("landscapes", landscapes_); }

void levelBgItem::Init(int id, Ref<NewMainFormCtrl> home) {
    BG_ID = id;
    newMainFormCtr = home;
    for (const Ref<Node>& child : Child("levelRoot")->Children()) {
        nodes_.push_back(child->Get<LevelItemCtrl>());
        nodes_.back()->Init(*this);
    }
    LayRoad();
}

// Every page has its nodes in the same places, so this one knows where those of its neighbours lie. Its
// road ends under the first node of the next page.
void levelBgItem::LayRoad() {
    const float height = GetNode().Rect().Size().y;
    std::vector<Vec2> points;
    for (int i = BG_ID == 0 ? -kLeadInNodes - 1 : -1; i <= kNodes + 1; ++i) {
        const int page = i < 0 ? -1 : i / kNodes;
        Node& node = nodes_.at(static_cast<size_t>(i - page * kNodes))->GetNode();
        points.push_back(node.Rect().AnchoredPosition() + Vec2(0, static_cast<float>(page) * height));
    }
    Child<MapStroke>("Road")->SetPoints(std::move(points));
}

void levelBgItem::SetInSight(bool inSight) {
    if (inSight == static_cast<bool>(floating_)) return;
    if (!inSight) {
        floating_.Kill();
        if (landscape_) std::exchange(landscape_, nullptr)->Destroy();
        return;
    }
    const std::string& path = landscapes_.at(static_cast<size_t>(BG_ID) % landscapes_.size());
    landscape_ = Templates::Instantiate(path, Child("Landscape"));
    floating_ = Tweens::Value(this, 0.f, 1.f, kFloatSeconds, {this, &levelBgItem::FloatRewards})
                    .Eased(Ease::InOutQuad)
                    .YoYo();
}

void levelBgItem::FloatRewards(float height) {
    for (const Ref<LevelItemCtrl>& node : nodes_)
        if (node) node->FloatReward(height);
}

}  // namespace pw
