#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/pictures/graphic.h"
#include "menus/map/landscape/map_stroke.h"
#include "menus/map/map_page.h"

namespace pw {
namespace {

constexpr float kStray = 0.8f;  // the part of its cell in which a prop may stand
constexpr float kLeastScale = 0.8f, kMostScale = 1.1f;
constexpr float kBulk = 0.42f;  // of a prop's larger side: how far it keeps from a road or a river

/// Strews trees, stones or flowers over its rectangle, however wide, at most one to a cell of `spacing`.
/// They keep off the page's strokes and off the children of `avoid`. A page looks the same at every visit
/// and unlike any other, so it draws from a sequence of its own, not from the run's.
class MapScatter final : public Graphic {
public:
    MapScatter() { SetHitTarget(false); }

    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        fields("sprites", sprites_);
        fields("spacing", spacing_);
        fields("density", density_);
        fields("avoid", avoid_);
    }

    void Draw(DrawList& list) override {
        if (Area() != strewnOver_) Strew();
        for (const Prop& prop : props_)
            list.AddQuad(prop.sprite.GetTexture(), prop.rect, DrawList::kWholeTexture, GetColor());
    }

private:
    struct Prop {
        Sprite sprite;
        Rect rect;
    };

    void Strew();
    bool IsFree(const Rect& rect, const std::vector<Ref<MapStroke>>& strokes) const;

    std::vector<Sprite> sprites_;
    float spacing_ = 120;
    float density_ = 1;  // the share of the cells that hold a prop
    Ref<Node> avoid_;

    Rect strewnOver_;
    std::vector<Prop> props_;  // from the back to the front
};

PW_COMPONENT(MapScatter);

void MapScatter::Strew() {
    strewnOver_ = Area();
    props_.clear();
    const Ref<levelBgItem> page = GetNode().GetInParents<levelBgItem>();
    if (!page || sprites_.empty()) return;
    const std::vector<Ref<MapStroke>> strokes = page->GetNode().GetAllInTree<MapStroke>();

    std::mt19937 sequence(static_cast<unsigned>(page->BG_ID * 64 + GetNode().SiblingIndex()));
    const auto next = [&] { return static_cast<float>(sequence() % 1000) / 1000; };
    const int columns = static_cast<int>(std::ceil(strewnOver_.width / spacing_));
    const int rows = static_cast<int>(strewnOver_.height / spacing_);
    const Vec2 cell = strewnOver_.Size() / Vec2(columns, rows);
    for (int i = 0; i < rows * columns; ++i) {
        const Vec2 stray = (Vec2{next(), next()} - 0.5f) * kStray;
        const Vec2 center = strewnOver_.Min() + (Vec2(i % columns, i / columns) + 0.5f + stray) * cell;
        const Sprite& sprite = sprites_[sequence() % sprites_.size()];
        const Vec2 half = sprite.Size() * std::lerp(kLeastScale, kMostScale, next()) / 2.f;
        const Rect rect = Rect::Between(center - half, center + half);
        if (next() < density_ && IsFree(rect, strokes)) props_.push_back({sprite, rect});
    }
    std::stable_sort(props_.begin(), props_.end(),
                     [](const Prop& a, const Prop& b) { return a.rect.y > b.rect.y; });
}

bool MapScatter::IsFree(const Rect& rect, const std::vector<Ref<MapStroke>>& strokes) const {
    const Vec3 world = GetNode().ToWorld(Vec3(rect.Center(), 0));
    const float bulk = std::max(rect.width, rect.height) * kBulk;
    for (int i = 0; avoid_ && i < avoid_->ChildCount(); ++i) {
        Node& landmark = avoid_->ChildAt(i);
        const Vec2 point(landmark.ToLocal(world));
        const Rect taken = landmark.Rect().Local();
        if (glm::distance(point, glm::clamp(point, taken.Min(), taken.Max())) < bulk / 2) return false;
    }
    return std::none_of(strokes.begin(), strokes.end(), [&](const Ref<MapStroke>& stroke) {
        return stroke->DistanceTo(Vec2(stroke->GetNode().ToLocal(world))) < bulk;
    });
}

}  // namespace
}  // namespace pw
