#pragma once

#include <optional>
#include <vector>

#include "engine/ui/events/hit_tester.h"
#include "ui/hit_testers/screen_tiles.h"

namespace pw {

/// A hit tester that can test just the images that handle input, which it lists once when it starts, or
/// just those of them in the pointer's part of the screen. It then heeds no mask, group or hit flag.
class ListedHitTester : public HitTester {
public:
    /// When false, the image of a scroll view handles input too.
    bool ignoreScrollRect = true;

    void Raycast(const PointerEvent& event, std::vector<HitRecord>& hits) override;

    /// Makes the grid for the present screen, unless there is one.
    void InitTiles();

    /// Sorts the images that have moved into their new tiles.
    virtual void UpdateTiles();

    // For images that come, move or go after the start. Refreshing a node takes in its whole tree;
    // removing one takes out its own image alone.
    void RefreshGameObject(Ref<Node> go);
    void RefreshItem(Ref<Image> image);
    void RemoveGameObject(Ref<Node> go);
    void RemoveItem(Ref<Image> image);

    void Describe(Fields& fields) override;

protected:
    enum class Mode { Engine, Listed, Tiled };

    virtual Mode CurrentMode() const = 0;
    bool UsesList() const { return CurrentMode() == Mode::Listed || CurrentMode() == Mode::Tiled; }

    /// Makes the grid anew if the screen's size has changed.
    void FollowScreen();

    void OnStart() override { InitializeAllItems(); }
    void OnDestroy() override;

private:
    struct Item {
        Ref<Image> m_image;
        ScreenTiles::Coord m_coord;
    };

    struct Candidate {
        Ref<Node> node;
        int depth;
    };

    void InitializeAllItems();
    bool HandlesInput(const Node& node) const;
    bool UsesTiles() const { return tiles_ && CurrentMode() == Mode::Tiled; }
    ScreenTiles::Coord CalcItemCoord(const Item& item) const;
    void Retile(Item& item);

    void CustomRaycast(Vec2 point, std::vector<HitRecord>& hits);
    void Consider(Ref<Image> image, Vec2 point, Ref<Camera> camera);
    void AppendResultList(Vec2 point, Ref<Camera> camera, std::vector<HitRecord>& hits);

    std::vector<Item> m_allItems;
    std::optional<ScreenTiles> tiles_;
    std::vector<Candidate> m_RaycastResults;  // kept for its memory
};

}  // namespace pw
