#include "devtools/demos/story_server_panel.h"

#include <fmt/format.h>

#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "state/net/json_helper.h"

namespace pw {
namespace {

constexpr float kButtonSide = 100;
constexpr int kWaitMillis = 10'000;

void Send(const std::string& address, ReplyHandler handler) {
    HttpHelper::CreateGetHttpResponseJson("http://" + address, std::move(handler), kWaitMillis);
}

}  // namespace

PW_COMPONENT(HttpTest);

template <class T>
ReplyHandler HttpTest::Into(Slot<T>& slot) {
    return {this,
            [&slot](const std::string& reply) { slot = JsonHelper::JsonToObject<ResInfoReturn<T>>(reply); }};
}

void HttpTest::AccountLogin(const std::string& account, const std::string& channel,
                            const std::string& platform) {
    Send(fmt::format("{}/account?account={}&token={}&channel={}&platform={}", kTestAccountServer.Get(),
                     UrlEscaped(account), ToHex(Md5(account + channel + platform)), UrlEscaped(channel),
                     UrlEscaped(platform)),
         {this, &HttpTest::OnAccountLogin});
}

void HttpTest::OnAccountLogin(const std::string& reply) {
    Into(accountLoginInfo)(reply);
    if (!accountLoginInfo || !accountLoginInfo->Msg) return;
    const AccountLoginInfo& login = *accountLoginInfo->Msg;
    GameIP = login.IP;
    GamePort = login.Port;
    Due = login.Due;
    Snode = login.Snode;
    UserId = login.UserId;
    Token = login.Token;
    GameUrlHead = fmt::format("{}:{}", GameIP, GamePort);
}

void HttpTest::SignIn(const std::string& channel) {
    if (GameUrlHead.empty()) return;
    Send(fmt::format("{}/logic?func=SigninPlayer&account={}&channel={}&due={}&token={}&snode={}", GameUrlHead,
                     UserId, UrlEscaped(channel), Due, UrlEscaped(Token), Snode),
         Into(signInfo));
}

void HttpTest::GetBook() { SendSignedIn("GetBooks", {}, Into(bookInfo)); }

void HttpTest::GetChapters(int bookId) {
    SendSignedIn("GetChapters", {{"bookcid", bookId}}, Into(chapterInfo));
}

void HttpTest::GetDialog(int bookId, int chapterId) {
    SendSignedIn("GetDialogs", {{"bookcid", bookId}, {"chaptercid", chapterId}}, Into(dialogInfo));
}

void HttpTest::BuyChapter(int bookId, int chapterId) {
    SendSignedIn("BuyChapter", {{"bookcid", bookId}, {"chaptercid", chapterId}}, Into(buyChapterInfo));
}

void HttpTest::BuyDialog(int bookId, int chapterId, int dialog, int index) {
    SendSignedIn("BuyDialog",
                 {{"bookcid", bookId}, {"chaptercid", chapterId}, {"dialogcid", dialog}, {"index", index}},
                 Into(buyDialogInfo));
}

void HttpTest::AddKey() { SendSignedIn("AddKey", {}, Into(addKeyInfo)); }
void HttpTest::DoPing() { SendSignedIn("PlayerPing", {}, nullptr); }

void HttpTest::SendSignedIn(std::string_view func, Numbers numbers, ReplyHandler handler) {
    if (!signInfo || !signInfo->Msg) return;
    std::string address = fmt::format("{}/logic?func={}", GameUrlHead, func);
    for (const auto& [name, number] : numbers) address += fmt::format("&{}={}", name, number);
    Send(address + "&link=" + UrlEscaped(signInfo->Msg->Link), std::move(handler));
}

void HttpTest::OnPanel(Panel& panel) {
    float row = 0;
    const auto pressed = [&](std::string_view text) {
        return panel.Button({0, kButtonSide * row++, kButtonSide, kButtonSide}, text);
    };
    if (pressed("SignIn")) SignIn(kTestChannel.Get());
    if (pressed("GetBook")) GetBook();
    if (pressed("GetChapters")) GetChapters(1);
    if (pressed("GetDialog")) GetDialog(1, 1);
    if (pressed("BuyChapter")) BuyChapter(1, 1);
    if (pressed("BuyDialog")) BuyDialog(1, 1, 1, 1);
    if (pressed("AddKey")) AddKey();
    if (pressed("DoPing")) DoPing();
    if (pressed("AccountLogin")) AccountLogin(kTestAccount.Get(), kTestChannel.Get(), kTestChannel.Get());
}

}  // namespace pw
