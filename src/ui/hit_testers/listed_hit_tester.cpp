/*
 * Finds the images under the pointer by testing a list gathered beforehand or, with tiles, just
 * the images filed under the point's part of the screen. InitializeAllItems builds the list and
 * must run again to pick up the whole tree; RefreshGameObject and RemoveGameObject adjust it for
 * single nodes. Each item remembers the tiles it was filed under, since it has to be taken out of
 * those before it goes into others. A raycast collects candidates, sorts them by draw depth and
 * turns them into hit records.
 */
#include "ui/hit_testers/listed_hit_tester.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/camera.h"
#include "engine/platform/display/screen.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/pictures/image.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "ui/input/event_script.h"

namespace pw {
namespace {

/// The edges count as inside.
bool IsInView(Vec2 point, Ref<Camera> camera) {
    // Clamping leaves only a point inside the view unchanged: on a screen 1920 wide, x = 1930
    // becomes 1920 and the comparison fails.
    const Rect view = camera ? camera->PixelRect() : Rect::Between(Vec2(0), Screen::Size());
    return glm::clamp(point, view.Min(), view.Max()) == point;
}

/// Along the pointer's ray, from the near plane; 0 on an overlay.
float DistanceTo(const Node& node, Vec2 point, Ref<Camera> camera) {
    if (!camera) return 0;
    const std::optional<Vec3> met = ScreenSpace::ToWorld(node, point, camera);
    // A ray that does not meet the node's plane gives infinity, which AppendResultList filters
    // out.
    return met ? glm::distance(*met, camera->ScreenToWorld({point, camera->nearPlane})) : INFINITY;
}

}  // namespace

// In a mode that is neither the engine's nor one with a list, no hits are added.
void ListedHitTester::Raycast(const PointerEvent& event, std::vector<HitRecord>& hits) {
    if (CurrentMode() == Mode::Engine)
        HitTester::Raycast(event, hits);
    else if (UsesList())
        CustomRaycast(event.position, hits);
}

void ListedHitTester::CustomRaycast(Vec2 point, std::vector<HitRecord>& hits) {
    const Ref<Camera> camera = EventCamera();
    // The canvas test also covers AppendResultList, which reads the sorting order without checking
    // again.
    if (!GetCanvas() || !IsInView(point, camera)) return;
    m_RaycastResults.clear();
    if (UsesTiles())
        for (const Ref<Image>& image : tiles_->At(point).items) Consider(image, point, camera);
    else
        for (const Item& item : m_allItems) Consider(item.m_image, point, camera);
    // The greatest depth comes first, and the hit records keep this order in their index.
    std::ranges::sort(m_RaycastResults, std::greater(), &Candidate::depth);
    AppendResultList(point, camera, hits);
}

// The list may still hold images that are destroyed or not running, so both are tested at each
// raycast.
void ListedHitTester::Consider(Ref<Image> image, Vec2 point, Ref<Camera> camera) {
    if (image && image->IsRunning() && ScreenSpace::Contains(image->GetNode(), point, camera))
        m_RaycastResults.push_back({image->GetNode(), image->DrawDepth()});
}

void ListedHitTester::AppendResultList(Vec2 point, Ref<Camera> camera, std::vector<HitRecord>& hits) {
    const Vec3 view = camera ? camera->GetNode().Forward() : Vec3(0, 0, 1);
    for (const auto& [node, depth] : m_RaycastResults) {
        // Drops images seen from behind or edge-on. On an overlay the view is (0, 0, 1), so an
        // image turned half round has a forward of (0, 0, -1), a product of -1, and is skipped.
        if (ignoreReversedGraphics && glm::dot(view, node->Forward()) <= 0) continue;
        if (const float distance = DistanceTo(*node, point, camera);
            distance < std::numeric_limits<float>::max())
            hits.push_back({node, this, distance, int(hits.size()), depth, GetCanvas()->SortingOrder()});
    }
}

// Only images that handle input are listed; others can neither be hit nor block a hit. The old
// tiles must go before InitTiles, which returns at once if there are any.
void ListedHitTester::InitializeAllItems() {
    if (!UsesList()) return;
    m_allItems.clear();
    for (const Ref<Image>& image : GetNode().GetAllInTree<Image>())
        if (HandlesInput(image->GetNode())) m_allItems.push_back({image});
    m_RaycastResults.reserve(m_allItems.size());
    tiles_.reset();
    if (CurrentMode() == Mode::Tiled) InitTiles();
}

bool ListedHitTester::HandlesInput(const Node& node) const {
    return node.Query<CUIEventScript>() || (!ignoreScrollRect && node.Query<ScrollView>());
}

void ListedHitTester::InitTiles() {
    if (tiles_) return;
    tiles_.emplace(Screen::Size());
    // The new tiles are empty. An item that kept its old coordinate could look unchanged to Retile
    // and would then be missing from them.
    for (Item& item : m_allItems) item.m_coord = ScreenTiles::Coord::Invalid;
    UpdateTiles();
}

void ListedHitTester::UpdateTiles() {
    for (Item& item : m_allItems) Retile(item);
}

void ListedHitTester::FollowScreen() {
    if (!UsesTiles() || tiles_->ScreenSize() == Screen::Size()) return;
    Canvas::FitAll();  // the images must be where the new screen puts them
    tiles_.reset();
    InitTiles();
}

ScreenTiles::Coord ListedHitTester::CalcItemCoord(const Item& item) const {
    return item.m_image ? tiles_->Covering(ScreenSpace::BoundsOf(item.m_image->GetNode()))
                        : ScreenTiles::Coord::Invalid;
}

void ListedHitTester::Retile(Item& item) {
    if (!UsesTiles()) return;
    const ScreenTiles::Coord coord = CalcItemCoord(item);
    if (coord == item.m_coord) return;
    // The exchange hands over the old coordinate for the removal and stores the new one in the
    // same step.
    tiles_->RemoveFromTileList(item.m_image, std::exchange(item.m_coord, coord));
    tiles_->AddToTileList(item.m_image, coord);
}

// Covers the node and everything below it, for images that have moved as well as for new ones.
void ListedHitTester::RefreshGameObject(Ref<Node> go) {
    if (!go || !UsesList()) return;
    for (const Ref<Image>& image : go->GetAllInTree<Image>())
        if (HandlesInput(image->GetNode())) RefreshItem(image);
}

void ListedHitTester::RefreshItem(Ref<Image> image) {
    if (!image) return;
    const auto known = std::ranges::find(m_allItems, image, &Item::m_image);
    // An unknown image is appended and then filed. Without tiles, Retile does nothing and the
    // appending is all that counts.
    Retile(known != m_allItems.end() ? *known : m_allItems.emplace_back(Item{image}));
}

// Affects the image on this node alone, not those below it. The node must still have the component
// that made it handle input, or nothing is removed.
void ListedHitTester::RemoveGameObject(Ref<Node> go) {
    if (go && HandlesInput(*go)) RemoveItem(go->Get<Image>());
}

void ListedHitTester::RemoveItem(Ref<Image> image) {
    const auto known = std::ranges::find(m_allItems, image, &Item::m_image);
    if (!image || known == m_allItems.end()) return;
    // The tiles are cleared first because the coordinate needed for that is lost with the item.
    if (tiles_) tiles_->RemoveFromTileList(image, known->m_coord);
    m_allItems.erase(known);
}

void ListedHitTester::OnDestroy() {
    m_allItems.clear();
    m_RaycastResults.clear();
    tiles_.reset();
}

void ListedHitTester::Describe(Fields& fields) {
    HitTester::Describe(fields);
    fields("ignoreScrollRect", ignoreScrollRect);
}

}  // namespace pw
