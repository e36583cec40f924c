#pragma once

#include "assets/loading/work_context.h"
#include "engine/scene/routines/routine.h"

namespace pw {

/// A work context that can fetch its bundle configuration.
class AbResBundle final : public AbWork {
public:
    using AbWork::AbWork;

    /// Tries five times, without a pause, and tells whether a configuration was installed. A server's
    /// address that is a folder, or begins with "file://", is read from the disk.
    Routine LoadBundleConfig(Callback<void(bool)> callback);

private:
    /// Gives the reason for a failure, or the empty text.
    std::string Install(std::string_view archive);
};

/// The work context of scripts, of which none are built in.
class LuaWork final : public AbWork {
public:
    LuaWork() : AbWork("lua") {}
    void LoadBuiltin() {}
};

}  // namespace pw
