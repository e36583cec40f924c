#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/panel/panel.h"
#include "engine/settings.h"
#include "state/net/http_helper.h"
#include "state/story/account_records.h"
#include "state/story/book_records.h"
#include "state/story/envelopes.h"
#include "state/story/reward_records.h"

namespace pw {

/// The account server's host and port, and whom the panel logs in as.
inline constexpr Setting kTestAccountServer{"test-account-server", "127.0.0.1:10001"};
inline constexpr Setting kTestAccount{"test-account", "tester"};
inline constexpr Setting kTestChannel{"test-channel", "development"};

/// A panel with a button for each request of the story server's sign-in protocol. The order of use is
/// `AccountLogin`, `SignIn`, then the rest; a request that comes too early is not sent.
class HttpTest final : public PanelComponent {
public:
    void AccountLogin(const std::string& account, const std::string& channel, const std::string& platform);
    void SignIn(const std::string& channel);
    void GetBook();
    void GetChapters(int bookId);
    void GetDialog(int bookId, int chapterId);
    void BuyChapter(int bookId, int chapterId);
    void BuyDialog(int bookId, int chapterId, int dialog, int index);
    void AddKey();
    void DoPing();

    /// The latest reply to a request; empty if it could not be read.
    template <class T>
    using Slot = std::optional<ResInfoReturn<T>>;

    Slot<AccountLoginInfo> accountLoginInfo;
    Slot<SignInMsg> signInfo;
    Slot<BookInfo> bookInfo;
    Slot<ChapterInfo> chapterInfo;
    Slot<DialogInfo> dialogInfo;
    Slot<BuyChapterInfo> buyChapterInfo;
    Slot<BuyDialogInfo> buyDialogInfo;
    Slot<AddKeyInfo> addKeyInfo;

    // From the account login.
    std::string GameIP, Token;
    int GamePort = 0, Snode = 0;
    int64_t Due = 0, UserId = 0;
    std::string GameUrlHead;  // the game server's address and port

private:
    void OnPanel(Panel& panel) override;
    void OnAccountLogin(const std::string& reply);

    template <class T>
    ReplyHandler Into(Slot<T>& slot);

    using Numbers = std::initializer_list<std::pair<std::string_view, int>>;
    void SendSignedIn(std::string_view func, Numbers numbers, ReplyHandler handler);
};

}  // namespace pw
