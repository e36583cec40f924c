/*
 * Has mkdtemp fill in a unique name under the system's temporary path, and deletes the folder with
 * its contents on destruction.
 */
#include "engine/base/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace pw {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "plankway-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps remove_all from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace pw
