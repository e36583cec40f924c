/*
 * Registers two listing hit testers with the engine and describes their mode after the base's
 * fields.
 */
#include "ui/hit_testers/raycasters.h"

#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(KarstGraphicRaycaster);
PW_COMPONENT(GameGraphicRaycaster);

void KarstGraphicRaycaster::OnStart() {
    ListedHitTester::OnStart();
    // Comes after the base's start, so the list exists before IsInitialized answers true.
    m_isInitialized = true;
}

void KarstGraphicRaycaster::Describe(Fields& fields) {
    ListedHitTester::Describe(fields);
    fields("mode", raycastMode);
}

void GameGraphicRaycaster::Describe(Fields& fields) {
    ListedHitTester::Describe(fields);
    fields("mode", raycastMode);
}

}  // namespace pw
