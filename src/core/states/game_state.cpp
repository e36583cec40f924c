/*
 * Takes a state's name from its dynamic type, so derived states need no override.
 */
#include "core/states/game_state.h"

#include "core/type_name.h"

namespace pw {

std::string GameStateBase::name() const { return ClassName(typeid(*this)); }

}  // namespace pw
