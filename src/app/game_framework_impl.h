#pragma once

#include <string_view>

#include "core/game_framework.h"

namespace pw {

/// The framework component of the first scene. It knows the managers, and the order in which they are
/// created, stepped and destroyed.
class GameFrameworkImpl final : public GameFramework {
public:
    /// Whether the device console copies its messages to the engine's log.
    static constexpr bool debugForwardToPortal = false;

    static GameFrameworkImpl& Instance() {
        return dynamic_cast<GameFrameworkImpl&>(GameFramework::Instance());
    }
    static GameFrameworkImpl& getInstance() { return Instance(); }

    void Initialize();
    void SetSystemPreparedDone();
    void TearDown();

    void CheckIsNewInstall() {}
    void RecordCurReadProgress() {}
    void RecordCurReadProgressHandler(std::string_view arg);

    void Describe(Fields& fields) override;

    bool isShowDebugPanel = false;
    bool isDubug = true;
    int DefSerType = 1;
    int DefResType = 1;

private:
    void PrepareGameSystem() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnQuit() override;
};

}  // namespace pw
