#include "assets/tables/xlsx_data.h"
#include "assets/texts/language.h"
#include "assets/texts/res_manager.h"
#include "engine/content/content.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "support/engine_test.h"

namespace pw {
namespace {

class Texts : public EngineTest {
protected:
    Texts() {
        Ship<pb::t_TolvaneLanguage>(
            "t_TolvaneLanguage",
            {{.id = 1, .English = "Play", .Portugunese = "Jogar", .Korean = "시작", .Arabic = "العب {0}"}});
        Ship<pb::t_CashOutLanguage>("t_CashOutLanguage",
                                    {{.id = 1, .English = "Pay", .Portuguese = "Pagar"}});
        Ship<pb::t_Language>("t_Language",
                             {{.id = 2, .home_start = "Start"},
                              {.id = 6, .phone_page_title = "Prêmios", .home_start = "Começar"}});
    }

    template <class Row>
    static void Ship(std::string_view table, std::vector<Row> rows) {
        Content::Add(fmt::format("data/{}.bytes", table), pb::List<Row>{std::move(rows)}.Encode());
    }

    Ref<Label> LabelWith(std::string_view component) {
        const Ref<Node> node =
            Build(fmt::format(R"(<Node size="400 80"><Label text="before"/>{}</Node>)", component));
        RunFrames(1);
        return node->Get<Label>();
    }

    std::string& language = PlayerLocale::Current().language;
};

TEST_F(Texts, LookupsFollowThePlayersLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"Portuguese", "Jogar"}, {"Arabic", "العب {0}"}, {"Swahili", "Play"}, {"", "Play"}};
    for (const auto& [spoken, text] : cases) {
        language = spoken;
        EXPECT_EQ(ResManager::GetFernhollowStringById(1), text);
    }
    EXPECT_EQ(language, "English");
    EXPECT_EQ(ResManager::GetTextById("home_start"), "Start");
    EXPECT_EQ(ResManager::GetTextById("id"), "2");
    EXPECT_EQ(ResManager::GetCashOutText(1, "Korean"), "Pay");

    EXPECT_EQ(ResManager::GetFernhollowStringById(2), "");
    ExpectFault("no game text 2");
    EXPECT_EQ(ResManager::GetTextById("home"), "");
    ExpectFault("no keyed text home");
}

TEST_F(Texts, AKeyedLookupKeepsTheRowOfItsLanguage) {
    EXPECT_FALSE(ResManager::mylanguage());
    const struct {
        const char* spoken;
        int row;  // of the rows shipped above; 0 for none
    } cases[] = {{"Portuguese", 6}, {"Swahili", 2}, {"Korean", 0}, {"English", 2}};
    for (const auto& [spoken, row] : cases) {
        language = spoken;
        ResManager::GetTextById("language");
        const pb::t_Language* kept = ResManager::mylanguage();
        EXPECT_EQ(kept ? kept->id : 0, row) << spoken;
    }
    ExpectFault("no keyed text language");
}

TEST_F(Texts, ComponentsGiveLabelsTheirTextAndFont) {
    language = "Portuguese";
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Localized id="1"/>)", "Jogar"},
        {R"(<Localized cashout="1"/>)", "Pagar"},
        {R"(<Localized key="home_start"/>)", "Começar"},
        {R"(<LocalizationTextById ID="1"/>)", "Jogar"},
        {R"(<LocalizationTextById/>)", "before"},
        {R"(<LocalizationScripte KeyStr="phone_page_title"/>)", "Prêmios"},
        {R"(<LocalizationScripte KeyStr="home_start"/>)", ""}};
    for (const auto& [component, text] : cases) EXPECT_EQ(LabelWith(component)->Text(), text) << component;

    EXPECT_EQ(LabelWith(R"(<LocalizationTextById ID="1"/>)")->Format().font, FontFamily::BuiltInBold);
    language = "Korean";
    EXPECT_EQ(LabelWith(R"(<LocalizationTextById ID="1"/>)")->Format().font, FontFamily::Display);
}

TEST_F(Texts, TheCurrencyIsTheCountrysOrElseTheDollar) {
    PlayerLocale::Current().country = "id";
    EXPECT_EQ(ResManager::GetExchangeRate()->currency_sign, "Rp");
    Reboot();
    PlayerLocale::Current().country = "aq";
    EXPECT_EQ(ResManager::GetExchangeRate()->CountryCode, "US");
}

TEST_F(Texts, SpritesComeFromSheetsAndByLanguage) {
    Content::Add("templates/Phone/UI/atl_test.xml",
                 R"(<Node><SpriteData sprites="UI/coins" folder="Atlas/Language"/></Node>)");
    const Sprite english = Sprite::Load("Atlas/Language/sample_English");
    EXPECT_EQ(ResManager::LoadSprit("Test", "coins"), Sprite::Load("UI/coins"));
    EXPECT_EQ(ResManager::LoadSprit("Test", "sample_English"), english);
    EXPECT_FALSE(ResManager::LoadSprit("Test", "nothing"));
    ExpectFault("nothing.png");

    const Ref<Node> node =
        Build(R"(<Node size="1 1"><Image/><LocalizationImageByKey KeyName="sample"/></Node>)");
    RunFrames(1);
    EXPECT_EQ(node->Get<Image>()->GetSprite(), english);
    EXPECT_EQ(node->Rect().Size(), Vec2(40, 20));
}

TEST(TextFormatting, OddInputStaysAsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"{1}{0}{1}", "{0}-7{0}"},
        {"{0:D3}", "-007"},
        {"{{0}}", "{0}"},
        {"{2} {-1} {x} {} {0:Q} {999999999999}", "{2} {-1} {x} {} {0:Q} {999999999999}"},
        {"} {0", "} {0"}};
    for (const auto& [text, result] : cases) EXPECT_EQ(FormatText(text, -7, "{0}"), result);
}

}  // namespace
}  // namespace pw
