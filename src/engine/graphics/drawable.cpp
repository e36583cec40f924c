/*
 * Keeps the per-run list of raw pointers to shown drawables, from which a drawable removes itself
 * at the latest when it is destroyed.
 */
#include "engine/graphics/drawable.h"

#include "engine/base/lifetime/per_run.h"

namespace pw {
namespace {
struct ShownDrawables : std::vector<Drawable*> {};
}  // namespace

Drawable::~Drawable() { SetShown(false); }

const std::vector<Drawable*>& Drawable::Shown() { return PerRun<ShownDrawables>(); }

void Drawable::SetShown(bool shown) {
    // A repeated call changes nothing, so no drawable is listed twice.
    if (std::exchange(shown_, shown) == shown) return;
    if (shown) {
        PerRun<ShownDrawables>().push_back(this);
    } else if (auto* all = PerRunIfMade<ShownDrawables>()) {
        std::erase(*all, this);
    }
}

}  // namespace pw
