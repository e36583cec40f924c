/*
 * Stores the guide's step as a plain number, so the order of GuideStep must not change.
 */
#include "gameplay/guide/guide_keys.h"

#include "state/player/stored.h"

namespace pw {

GuideStep GuideKey() { return static_cast<GuideStep>(Stored<int>(GuideKeyName::guideKey).Get()); }
void SetGuideKey(GuideStep step) { Stored<int>(GuideKeyName::guideKey).Set(static_cast<int>(step)); }

}  // namespace pw
