/*
 * Turns a failed read into an exception, which `Deserialize` logs and answers with an empty
 * optional.
 */
#include "assets/tables/table_files.h"

#include <stdexcept>

#include "core/utility/files.h"

namespace pw::pb {

std::string TableMgr::ReadFile(const std::string& fileName) {
    auto bytes = Utility::ReadFile(fileName);
    if (!bytes) throw std::runtime_error("cannot read " + fileName);
    return std::move(*bytes);
}

}  // namespace pw::pb
