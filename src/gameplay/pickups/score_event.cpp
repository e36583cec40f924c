/*
 * Stores the popup's kind in the shared player data before dispatching, because the event itself
 * carries only the screen point that the main camera projects.
 */
#include "gameplay/pickups/score_event.h"

#include "core/events/event_dispatcher.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "state/player/player_data.h"

namespace pw {

void AnnounceScore(rewardType kind, const Node& over) {
    PlayerData& data = PlayerData::Intance();
    data.AddScoreType = kind;
    const Vec3 screenPoint = data.MainCamera->Get<Camera>()->WorldToScreen(over.Position());
    EventDispatcher::Dispatch(KeyName::AddScore, screenPoint);
}

}  // namespace pw
