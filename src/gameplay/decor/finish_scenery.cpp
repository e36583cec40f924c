/*
 * Chooses the scenery by whether the player is on the first level.
 */
#include "gameplay/decor/finish_scenery.h"

#include "engine/base/maths/random.h"
#include "engine/scene/components/fields.h"
#include "state/player/player_data.h"

namespace pw {

PW_COMPONENT(LastCubeTexture);

void LastCubeTexture::Describe(Fields& fields) {
    fields("fangzi", fangzi);
    fields("TextureList", TextureList);
}

void LastCubeTexture::TimeInvoke() {
    const bool firstLevel = PlayerData::Intance().IsFirstLevel();
    fangzi->SetActive(firstLevel);
    // The other sights aren't touched, so they must start inactive for one alone to show.
    if (!firstLevel) TextureList.at(Random::Int(0, static_cast<int>(TextureList.size())))->SetActive(true);
}

}  // namespace pw
