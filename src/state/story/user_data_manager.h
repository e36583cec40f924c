#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "state/story/shop_records.h"

namespace pw {

/// The envelope of the story server's replies.
template <class T>
struct HttpInfoReturn {
    int code = 0;
    std::string msg;
    std::optional<T> data;
    PW_JSON(code, msg, data);
};

/// Holds the latest replies of the story server. No flow of the game fills it.
class UserDataManager final : public Singleton<UserDataManager> {
public:
    HttpInfoReturn<ShopListCont> shopList;
};

}  // namespace pw
