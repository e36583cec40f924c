#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/net/http_message.h"

namespace pw::standin {

/// The pages and icons that the server gives to a GET. They are read in advance, so that no request
/// names a file.
class Site {
public:
    Site();

    HttpReply Get(const std::string& path) const;

private:
    void Add(const std::string& path, const std::filesystem::path& file, const char* type);

    std::map<std::string, HttpReply> replies_;
};

}  // namespace pw::standin
