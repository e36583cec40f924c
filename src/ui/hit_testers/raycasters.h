#pragma once

#include "engine/base/named_enum.h"
#include "ui/hit_testers/listed_hit_tester.h"
#include "ui/hit_testers/tiled_hit_tester.h"

namespace pw {

// In both: the engine's own test, every listed image, and the listed images of the pointer's tile.
PW_ENUM(KarstRaycastMode, Portal, Karst, Karst_tile);
PW_ENUM(GameRaycastMode, Portal, Game, Game_tile);

/// The listing hit tester whose tiles its form brings up to date.
class KarstGraphicRaycaster final : public ListedHitTester, public TiledHitTester {
public:
    using RaycastMode = KarstRaycastMode;

    RaycastMode raycastMode = RaycastMode::Karst;

    bool IsInitialized() const override { return m_isInitialized; }
    bool IsUseKarstMode() const override { return UsesList(); }
    void UpdateTiles() override { ListedHitTester::UpdateTiles(); }
    void Describe(Fields& fields) override;

private:
    Mode CurrentMode() const override { return static_cast<Mode>(raycastMode); }
    void OnStart() override;

    bool m_isInitialized = false;
};

/// The listing hit tester that follows the screen's size by itself.
class GameGraphicRaycaster final : public ListedHitTester {
public:
    using RaycastMode = GameRaycastMode;

    RaycastMode raycastMode = RaycastMode::Game;

    void Describe(Fields& fields) override;

private:
    Mode CurrentMode() const override { return static_cast<Mode>(raycastMode); }
    void OnFrame() override { FollowScreen(); }
};

}  // namespace pw
