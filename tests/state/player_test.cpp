/*
 * Checks the player's stored values, the test for a new day and the energy that comes back with
 * time. Setters store and announce, while getters bring a value into range, so the tests listen
 * first, then set, then read. The day tests move the clock and the time zone, as a date depends on
 * both. The energy tests also restart the game, because its countdown has to carry on from a
 * stored start.
 */
#include "engine/base/time.h"
#include "engine/data/date_time.h"
#include "engine/storage/preferences.h"
#include "state/calendar/day_change.h"
#include "state/player/energy_clock.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/state_test.h"

namespace pw {
namespace {

using testing::ElementsAre;

class PlayerState : public StateTest {
protected:
    static PlayerData& Player() { return PlayerData::Intance(); }
};

TEST_F(PlayerState, ValuesOutOfRangeAreAnnouncedAsStoredAndMendedOnReading) {
    const auto& energy = Listen<int>("StrengthChange");
    // A negative value is raised to 0 at once, but 150 is announced as it is and lowered only by
    // the reading below.
    Player().SetStrength(-3);
    Player().SetStrength(150);
    EXPECT_THAT(energy, ElementsAre(0, 150));
    EXPECT_EQ(Player().Strength(), 99);
    // The reading before this line wrote the 99 back; checked earlier, the stored value could
    // still be 150.
    EXPECT_EQ(Preferences::GetInt("strengthNumber"), 99);

    const auto& keys = Listen<int>("RaffleCardNumberChange");
    Player().SetRaffleCardNumber(-1);
    // Unlike energy, a negative number of keys is announced unchanged and becomes 0 on reading.
    EXPECT_THAT(keys, ElementsAre(-1));
    EXPECT_EQ(Player().RaffleCardNumber(), 0);
    EXPECT_EQ(Preferences::GetInt("RaffleCardNumber"), 0);

    EXPECT_EQ(Player().GameLevel(), 1);
    EXPECT_EQ(Preferences::GetInt("GameLevel"), 1);
    Preferences::SetInt("GameLevel", 65536);  // the map would take minutes to build
    EXPECT_EQ(Player().GameLevel(), 9999);
}

TEST_F(PlayerState, CashReadsNoHigherThanItsCapButStaysStored) {
    Player().SetMony(60);
    EXPECT_EQ(Player().Mony(), 60);
    // With no limit configured the full 60 was read. The limit lowers what is read and leaves the
    // stored amount alone, as the announced 60 below shows.
    PlayerDataManger::Instance().userRewardConfigDTO = {.bonusGeneralLimit = 50};
    EXPECT_EQ(Player().Mony(), 50);

    const auto& cash = Listen<float>("MonyChange");
    Player().SetFruit("pear", 5);
    EXPECT_THAT(cash, ElementsAre(60));
    // The entry holds 1, not the 5 that was passed.
    EXPECT_EQ(Preferences::GetInt("fruit_pear"), 1);
    EXPECT_EQ(Player().HadFruitShow(), 1);
}

TEST_F(PlayerState, LateLevelsKeepTheLastMountainCount) {
    // Level -2 gets the count of level 1, and level 40 that of level 15.
    for (const auto& [level, mountains] : {std::pair{-2, 6}, {1, 6}, {14, 13}, {15, 16}, {40, 16}}) {
        Player().SetGameLevel(level);
        EXPECT_EQ(Player().LevelMountainNumber(), mountains) << level;
        EXPECT_EQ(Player().LevelSpwanMountainNumber, mountains) << level;
    }
}

TEST_F(PlayerState, ADayChangesOnceForEachKey) {
    EXPECT_TRUE(DayChanged("a"));
    EXPECT_FALSE(DayChanged("a"));
    EXPECT_TRUE(DayChanged("b"));
    WallClock::Shift(kDay);
    EXPECT_TRUE(DayChanged("a"));
    EXPECT_FALSE(DayChanged("a"));
}

// Kiritimati is 14 hours ahead of UTC, Pago Pago 11 behind: from 10:00 UTC the one shows the next date and
// the other the last.
TEST_F(PlayerState, ADayComesOnlyWithADateLaterThanAnyBeforeItTheYearIncluded) {
    // Rows with the same key build on each other, so their order matters. For "zones", 10:00 UTC
    // on 1 March is 28 February in Pago Pago, and ten minutes later Kiritimati has 2 March: two
    // new days. After that no zone brings another until Kiritimati reaches 3 March.
    const struct {
        const char *key, *clock, *zone;
        bool day;
    } steps[] = {
        {"back", "2026-03-01T09:00:00Z", "UTC", true},
        {"back", "2026-02-28T09:01:00Z", "UTC", false},
        {"back", "2026-03-01T09:02:00Z", "UTC", false},
        {"back", "2025-12-31T09:03:00Z", "UTC", false},
        {"back", "2026-03-02T00:00:00Z", "UTC", true},

        {"zones", "2026-03-01T10:00:00Z", "Pacific/Pago_Pago", true},
        {"zones", "2026-03-01T10:10:00Z", "Pacific/Kiritimati", true},
        {"zones", "2026-03-01T10:20:00Z", "Pacific/Pago_Pago", false},
        {"zones", "2026-03-01T10:30:00Z", "Pacific/Kiritimati", false},
        {"zones", "2026-03-01T10:40:00Z", "UTC", false},
        {"zones", "2026-03-02T09:59:00Z", "Pacific/Pago_Pago", false},
        {"zones", "2026-03-02T10:00:00Z", "Pacific/Kiritimati", true},

        {"year", "2026-03-01T09:00:00Z", "UTC", true},
        {"year", "2027-03-01T09:00:00Z", "UTC", true},
        {"year", "2026-03-02T09:00:00Z", "UTC", false},
        {"year", "2027-12-31T09:00:00Z", "UTC", true},
        {"year", "2027-12-31T10:00:00Z", "Pacific/Kiritimati", true},  // 1 January there
        {"year", "2027-12-31T11:00:00Z", "UTC", false},
        {"year", "2028-01-01T00:00:00Z", "UTC", false},
        {"year", "2028-01-02T00:00:00Z", "UTC", true},

        // A clock far ahead, then set right, costs the two days of the zones and no more.
        {"ahead", "2026-12-30T09:00:00Z", "UTC", true},
        {"ahead", "2026-03-01T09:00:00Z", "UTC", false},
        {"ahead", "2026-03-03T09:00:00Z", "UTC", false},
        {"ahead", "2026-03-04T09:00:00Z", "UTC", true},
        {"ahead", "2026-03-04T10:00:00Z", "UTC", false},
        {"far", "9999-12-31T09:00:00Z", "UTC", true},
        {"far", "2026-12-30T09:00:00Z", "Pacific/Kiritimati", false},
        {"far", "2027-01-02T09:00:00Z", "Pacific/Kiritimati", true},  // 2 January there
        {"far", "2027-01-02T09:00:00Z", "Pacific/Pago_Pago", false},
    };
    // Under "ahead", a stored 30 December seen on 1 March is pulled back to 3 March, two days on,
    // so 4 March is the first new day.
    for (const auto& [key, clock, zone, day] : steps) {
        WallClock::Simulate(*ParseIsoDate(clock));
        TimeZone::SetLocal(zone);
        EXPECT_EQ(DayChanged(key), day) << key << " at " << clock << " in " << zone;
    }
}

TEST_F(PlayerState, AnOlderSavesDayOfTheYearStartsNoSecondDayAndLosesNone) {
    WallClock::Simulate(*ParseIsoDate("2026-03-01T09:00:00Z"));  // day 60
    TimeZone::SetLocal("UTC");
    const struct {
        int stored;
        bool day;
    } saves[] = {{0, true},   {59, true}, {60, false}, {61, false},
                 {62, false}, {63, true}, {300, true}, {366, true}};
    // Day 60 is today. A stored 61 or 62 may be a date from a zone ahead and counts as today or
    // later; from 63 on it can only be from an earlier year, so a new day begins.
    for (const auto& [stored, day] : saves) {
        const std::string key = "older" + std::to_string(stored);
        // For 0 nothing is written, which tests a save without the key.
        if (stored != 0) Preferences::SetInt(key, stored);
        EXPECT_EQ(DayChanged(key), day) << stored;
        EXPECT_FALSE(DayChanged(key)) << stored;
        // A new day rewrites the entry with 60; otherwise the old number stays untouched.
        EXPECT_EQ(Preferences::GetInt(key), day ? 60 : stored);
    }
}

TEST_F(PlayerState, OnlyTheFirstLevelIsTheFirst) {
    for (const auto& [level, first] : {std::pair{-2, true}, {0, true}, {1, true}, {2, false}, {40, false}}) {
        Player().SetGameLevel(level);
        EXPECT_EQ(Player().IsFirstLevel(), first) << level;
    }
}

using EnergyClock = PlayerState;

TEST_F(EnergyClock, RegeneratesAPointEveryFiveMinutesUpToTen) {
    // Full energy first, so that the drop to 8 is what starts the countdown. The listener comes
    // after it and hears only the ticks.
    Player().SetStrength(10);
    const auto& texts = Listen<std::string>("AddStrengthTime");
    Player().SetStrength(8);
    RunSeconds(1, kLongFrame);
    EXPECT_THAT(texts, ElementsAre("04:59"));

    // 299 seconds in all, one short of the five minutes, so the point is still missing.
    RunSeconds(298, kLongFrame);
    EXPECT_EQ(texts.back(), "00:01");
    EXPECT_EQ(Player().Strength(), 8);
    RunSeconds(1, kLongFrame);
    EXPECT_EQ(Player().Strength(), 9);

    // The second point comes 600 seconds after the drop. At 10 the countdown ends, and the last
    // text is no longer a time.
    RunSeconds(1000, kLongFrame);
    EXPECT_EQ(Player().Strength(), 10);
    EXPECT_THAT(texts.back(), testing::Not(testing::HasSubstr(":")));
}

TEST_F(EnergyClock, CatchesUpAcrossRestartsWithoutLosingThePeriodBegun) {
    const struct {
        double minutesClosed;
        int energy;
        // 17 minutes hold three periods and two minutes: 4 becomes 7 with 3:00 left, 02:59 after a
        // second. With that second and two more minutes closed, 4:01 of the period are gone, and
        // the next tick shows 00:58. One more minute completes it at 5:02 with its own second,
        // which gives 8 and then 04:57.
        const char* firstTick;
    } launches[] = {{17, 7, "02:59"}, {2, 7, "00:58"}, {1, 8, "04:57"}};

    Player().SetStrength(10);
    Player().SetStrength(4);
    for (const auto& [minutesClosed, energy, firstTick] : launches) {
        Restart(minutesClosed * 60);
        const auto& texts = Listen<std::string>("AddStrengthTime");
        // The check adds what was earned while the game was closed. The listener has to be in
        // place before the first tick.
        AddStrengthTime::Instance().CheckCountdown();
        RunSeconds(1, kLongFrame);
        EXPECT_EQ(Player().Strength(), energy);
        EXPECT_THAT(texts, ElementsAre(firstTick));
    }

    Restart(2 * 3600);
    AddStrengthTime::Instance().CheckCountdown();
    const int& ticks = Count("AddStrengthTime");
    // Longer than a period, so a countdown still running at full energy would be heard.
    RunSeconds(400, kLongFrame);
    EXPECT_EQ(Player().Strength(), 10);
    EXPECT_EQ(ticks, 0);
}

TEST_F(EnergyClock, AStartThatIsNoTimeBeginsAFreshPeriod) {
    // The long numbers are the lowest 64-bit value, whose distance from now would overflow, and
    // one too large for 64 bits.
    for (const char* start : {"", "soon", "-9223372036854775808", "99999999999999999999"}) {
        Restart();
        Preferences::SetInt("strengthNumber", 4);
        Preferences::SetString("countdownStartTime", start);
        const auto& texts = Listen<std::string>("AddStrengthTime");
        AddStrengthTime::Instance().CheckCountdown();
        RunSeconds(1, kLongFrame);
        // A bad start earns nothing for the time away, and the new period begins at five full
        // minutes.
        EXPECT_EQ(Player().Strength(), 4) << start;
        EXPECT_THAT(texts, ElementsAre("04:59")) << start;
    }
}

}  // namespace
}  // namespace pw
