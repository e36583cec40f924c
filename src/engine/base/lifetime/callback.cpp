/*
 * Makes keys for callbacks whose functions cannot be compared, such as lambdas.
 */
#include "engine/base/lifetime/callback.h"

#include <atomic>

namespace pw::detail {

CallbackKey CallbackKey::Unique() {
    static std::atomic<uintptr_t> last;
    // The counter's own address as target keeps these apart from keys of plain functions, whose
    // target is null.
    return {&last, {++last}};
}

}  // namespace pw::detail
