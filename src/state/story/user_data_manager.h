/*
 * Keeps a field for each kind of server reply, next to a few values of the session, in one object
 * reached through the singleton. The reply fields are public and independent: no method here
 * reads, checks or links them, so writers and readers must agree between themselves on when a
 * reply is valid. `Init` fills only `path`, while the resource version is not stored here but in
 * the current `AbUtility`. All replies but the last share the envelope `HttpInfoReturn`, which
 * takes the payload type as its argument.
 */
#pragma once

#include <string>

#include "core/singleton.h"
#include "state/story/account_records.h"
#include "state/story/book_records.h"
#include "state/story/containers.h"
#include "state/story/envelopes.h"
#include "state/story/mail_records.h"
#include "state/story/pet_records.h"
#include "state/story/reward_records.h"
#include "state/story/shop_records.h"

namespace pw {

/// Holds the latest replies of the story server. No flow of the game fills it.
class UserDataManager final : public Singleton<UserDataManager> {
public:
    // Sets `path` alone; until it has run, that string is empty.
    void Init() override;

    // The type needs its `pw::` because the method's name hides it inside the class. The reference
    // gives direct access to the stored object, so a change made through it is seen by every other
    // caller.
    pw::UserData& UserData() { return m_userData; }

    /// A new number at each call, from 2 up.
    int GetBroadcastId() { return ++mBroadcastIdIndex; }

    /// The version of the downloadable resources, which goes into the address of every bundle.
    static std::string& ResVersion();

    // Filled by `Init`, so code that builds file names from it has to run afterwards.
    std::string path;  // the writable folder
    std::string UserCountry;

    HttpInfoReturn<ThirdPartyReturnInfo> thirdPartyLoginInfo;
    // Differs from `Userinfo` further down by the case of one letter only, and the two hold
    // different payload types. The compiler catches a mix-up only where the payload is used.
    HttpInfoReturn<UserInfoCont<UserInfo>> userInfo;
    HttpInfoReturn<SelfBookInfo<SelfBookShelfItemInfo>> selfBookInfo;
    HttpInfoReturn<BookList<BookShelfItemInfo>> bookShelfInfo;
    HttpInfoReturn<DayLoginInfo> dayLoginInfo;
    HttpInfoReturn<FreeKeyInfo> freeKeyInfo;
    HttpInfoReturn<UserOptionCostResultInfo> userOptionCostResultInfo;
    HttpInfoReturn<BookOptionCostCont<BookOptionCostItemInfo>> bookChapterOptionCostList;
    HttpInfoReturn<HiddenEggInfo> hiddenEggInfo;
    HttpInfoReturn<NewUserEggState> newUserEggState;
    HttpInfoReturn<NewUserEggInfo> newUserEggInfo;
    HttpInfoReturn<ChoicesClothResultInfo> choicesClothResultInfo;
    HttpInfoReturn<BookDetailInfo> bookDetailInfo;
    HttpInfoReturn<ResetBookOrChapterResultInfo> resetChapterOrBookInfo;
    HttpInfoReturn<SetProgressResultInfo> setProgressResultInfo;
    HttpInfoReturn<BookCostChapterListCont<BookCostChapterItemInfo>> bookCostChapterList;
    HttpInfoReturn<ShopListCont> shopList;
    HttpInfoReturn<OrderFormInfo> orderFormInfo;
    HttpInfoReturn<OrderFormSubmitResultInfo> orderFormSubmitResultInfo;
    HttpInfoReturn<HwBuyResultInfo> hwBuyResultInfo;
    HttpInfoReturn<GetAdsRewardResultInfo> adsRewardResultInfo;
    HttpInfoReturn<ClearRecordResultInfo> clearRecordResultInfo;
    HttpInfoReturn<BuyChapterResultInfo> buyChapterResultInfo;
    HttpInfoReturn<RecommendABookListCont> recommendABookListCont;
    HttpInfoReturn<VersionCont<GameVersionInfo>> gameVersionInfo;
    HttpInfoReturn<AuditStatusInfo> auditStatusInfo;
    HttpInfoReturn<DiscussCommentResultInfo> discussCommentResultInfo;
    // Shares its container template with `chapterCommenBackInfo`; only the item type tells the two
    // replies apart.
    HttpInfoReturn<ChapterCommentCont<ChapterCommentItemInfo>> chapterCommentList;
    HttpInfoReturn<ChapterCommentCont<CommentBackInfo>> chapterCommenBackInfo;
    HttpInfoReturn<SendCommentResultCont> sendCommentResultInfo;
    HttpInfoReturn<GetUserTickInfo> userTickInfo;
    HttpInfoReturn<LuckyDrawInfo> luckyDrawInfo;
    HttpInfoReturn<EmojiMsgListInfo> emojiMsgListInfo;
    HttpInfoReturn<TicketCont<TicketItemInfo>> tickListInfo;
    HttpInfoReturn<EmailListCont> EmailList;
    // Here the field has the name of the item type, not of the container, so it is the inner
    // argument that needs `pw::`.
    HttpInfoReturn<ReadEmaillListCont<pw::ReadEmaillList>> ReadEmaillList;
    HttpInfoReturn<EmailGetAwardInfo> emailGetAwardInfo;
    HttpInfoReturn<FreeKeyApply> FreeKeyApplyInfo;
    HttpInfoReturn<GetNewRecommandbook> RecommandbookList;
    HttpInfoReturn<SocketInfo> socketInfo;
    // The field has the same name as its type. Without `pw::`, the name would change its meaning
    // within the class, which C++ does not allow; the same holds for the other fields below that
    // are declared this way.
    HttpInfoReturn<pw::NewInfoCont> NewInfoCont;
    HttpInfoReturn<ShareAwardInfo> shareAward;
    HttpInfoReturn<pw::GetBookGiftBag> GetBookGiftBag;
    HttpInfoReturn<pw::Userinfo> Userinfo;
    HttpInfoReturn<pw::Getuserpackage> Getuserpackage;
    HttpInfoReturn<pw::Getuserpaymallid> Getuserpaymallid;
    HttpInfoReturn<pw::GetBulletinBoard> GetBulletinBoard;
    HttpInfoReturn<pw::Getvipcard<vipinfo>> Getvipcard;
    HttpInfoReturn<pw::Getvipcardreceive> Getvipcardreceive;
    HttpInfoReturn<pw::Getusertask> Getusertask;
    HttpInfoReturn<pw::Achievetaskprice> Achievetaskprice;
    HttpInfoReturn<pw::Getboxlist> Getboxlist;
    HttpInfoReturn<InviteListInfo> inviteListInfo;
    HttpInfoReturn<ReceiveInviteResult> receiveInviteResult;
    HttpInfoReturn<Achieveallmsgprice> achieveallmsgprice;
    HttpInfoReturn<pw::Getcomment> Getcomment;
    HttpInfoReturn<pw::Getcommentreplay> Getcommentreplay;
    HttpInfoReturn<ProfileData> profileData;
    HttpInfoReturn<ProfileConfigInfo> profileConfigInfo;
    HttpInfoReturn<ProfileRefreshData> profileRefreshData;
    HttpInfoReturn<pw::Getbookgrade> Getbookgrade;
    HttpInfoReturn<pw::Getpetinfo> Getpetinfo;
    HttpInfoReturn<pw::Getpetgiftinfo> Getpetgiftinfo;
    HttpInfoReturn<pw::Getpetfoodinfo> Getpetfoodinfo;
    HttpInfoReturn<pw::BuyItemResult> BuyItemResult;
    HttpInfoReturn<BagInfo> BagInfoContent;
    HttpInfoReturn<pw::SceneInfo> SceneInfo;
    HttpInfoReturn<pw::usermoney> usermoney;
    HttpInfoReturn<pw::YardInfo> YardInfo;
    HttpInfoReturn<pw::Getadoptpet> Getadoptpet;
    HttpInfoReturn<GoodsInfo> goodinfo;
    HttpInfoReturn<pw::Getuserhomepet> Getuserhomepet;
    HttpInfoReturn<pw::Getpetstory> Getpetstory;
    HttpInfoReturn<pw::Petadopt> Petadopt;
    HttpInfoReturn<pw::Getpetmsg> Getpetmsg;
    HttpInfoReturn<BookOptionSelectInfo> BookOptSelInfo;
    // The one reply in another envelope, so code written for `HttpInfoReturn` fields can't be
    // assumed to fit it.
    HttpInfoWithoutMsg<IpAdressInfo> userIpAddressInfo;

private:
    pw::UserData m_userData;
    // Raised before it is returned: from 1, the first call gives 2 and the second 3. It lives in
    // memory only, so a new object counts from the start again.
    int mBroadcastIdIndex = 1;
};

}  // namespace pw
