/*
 * Turns the files of two content folders into ready replies, keyed by the path that a GET asks
 * for. The constructor fills the map through Add, and Get then only looks up the exact path, with
 * a 404 for the rest.
 */
#include "standin/server/site.h"

#include <fstream>
#include <iterator>

#include "engine/content/content.h"

namespace pw::standin {

namespace fs = std::filesystem;

Site::Site() {
    // Straight from the folder: the server may start before the engine has mounted it.
    const fs::path content = Content::DefaultFolder();
    // The extension is dropped here: index.html becomes "/" and help.html would become "/help". A
    // missing folder makes the iterator throw, and the constructor with it.
    for (const fs::path& page : fs::directory_iterator(content / "standin/pages"))
        Add(page.stem() == "index" ? "/" : "/" + page.stem().string(), page, "text/html; charset=utf-8");
    // Icons keep their extension, as in "/icons/pond.png".
    for (const fs::path& icon : fs::directory_iterator(content / "art/Standin/Apps"))
        Add("/icons/" + icon.filename().string(), icon, "image/png");
}

HttpReply Site::Get(const std::string& path) const {
    const auto found = replies_.find(path);
    return found != replies_.end() ? found->second : HttpReply{.status = 404, .body = "Not found"};
}

void Site::Add(const std::string& path, const fs::path& file, const char* type) {
    // Binary mode keeps the bytes of the images unchanged on every platform.
    std::ifstream stream(file, std::ios::binary);
    replies_[path] = {.status = 200,
                      .headers = {{"Content-Type", type}},
                      .body = std::string(std::istreambuf_iterator<char>(stream), {})};
}

}  // namespace pw::standin
