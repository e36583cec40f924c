/*
 * Takes the writable folder from the file manager and the resource version from the current
 * `AbUtility`.
 */
#include "state/story/user_data_manager.h"

#include "assets/loading/bundle_paths.h"
#include "core/files/file_manager.h"

namespace pw {

void UserDataManager::Init() { path = CFileManager::GetCachePath(); }

std::string& UserDataManager::ResVersion() { return AbUtility::Current().resVersion; }

}  // namespace pw
