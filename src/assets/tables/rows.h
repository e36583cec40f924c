/*
 * Declares the rows through macros that make both the members and their column lists, so the two
 * cannot drift apart. Decoding goes by position: the id is field 1, and the listed texts follow
 * from field 2. Lookups through `ColumnOf` go by the spelling of the member instead. Inserting,
 * removing or reordering a name therefore shifts the fields after it, while renaming one changes
 * what a lookup must ask for. A new column belongs at the end.
 */
#pragma once

#include <string>

#include "assets/tables/encoding/columns.h"

// The rows of the data tables. A column's position is its field number in content/texts/tables.proto.
namespace pw::pb {

/// One game text in every language.
struct t_TolvaneLanguage {
    // Description is field 2, Chinese 3 and Arabic 18. The spelling "Portugunese" is part of the
    // lookup: `GameTextColumn` maps the language "Portuguese" to it, so the two must change
    // together.
    PW_TEXT_COLUMNS(Description, Chinese, English, Thailand, Hindi, Indonasia, Portugunese, Russian,
                    Chinese_tw, Malay, Vietnamese, Spanish, German, French, Japanese, Korean, Arabic, Comment)
};

/// One cash-out text in every language.
struct t_CashOutLanguage {
    // The language columns are spelled exactly as in `kLanguages`, so a language's name serves as
    // its column name without a mapping.
    PW_TEXT_COLUMNS(Description, Chinese, English, Thailand, Hindi, Indonasia, Portuguese, Russian,
                    Chinese_tw, Malay, Vietnamese, Spanish, German, French, Japanese, Korean, Arabic, Comment)
};

/// Every keyed text in one language; the id is the language's number.
struct t_Language {
    // Each name after `language` is itself a text key, so it must match the keys used by the
    // components, such as those in `kScriptedKeys`. With the id as field 1, `phone_spin_phone_2`
    // is field 3.
    PW_TEXT_COLUMNS(language, phone_spin_phone_2, phone_spin_air_4, phone_spin_phone_1, phone_spin_air_2,
                    phone_spin_phone_10, phone_spin_air_1, phone_spin_nobody, phone_spin_left,
                    phone_checkin_pop, phone_checkin_pop_airpod, phone_checkin_pop_iphone,
                    phone_checkin_pop_tips, phone_mygift, phone_mygift_iphone, phone_mygift_air,
                    phone_mygift_redeemed, phone_mygift_redeem, phone_getchance, phone_getpieces,
                    phone_checkin, phone_rule, phone_page_title, phone_page_title_gift,
                    phone_task_chance_content, phone_task_chance_tips, phone_task_comlevel_tips,
                    phone_task_get, phone_task_get_done, phone_task_chance_video, phone_task_chance_watch,
                    phone_spin_video, phone_spin_pop_iphone, phone_spin_pop_Air, phone_spin_pop_get,
                    phone_spin_pop_nobody_title, phone_spin_pop_nobody_tips, phone_spin_pop_nobody_button,
                    phone_get_chance_toast, phone_spinoutof_chance_toast, phone_mygift_redeem_pop_title,
                    phone_mygift_redeem_pop_1, phone_mygift_redeem_pop_2, phone_mygift_redeem_pop_3,
                    phone_rule_content, home_start, home_term, home_settings, settings_title,
                    game_passpage_tips, game_passpage_button, nature_game_levels, nature_game_levels_complete,
                    game_failpage_title, game_failpage_adbutton, game_failpage_nothanks, game_overpage_score,
                    game_overpage_record, game_overpage_restart, game_overpage_scorenumber, coins_page_title,
                    coins_card_left, coins_card_name_amazon, coins_card_name_google,
                    coins_card_redeem_coinshort, coins_card_redeem_ok, cash_page_redeem_tips,
                    cash_page_redeem_button, cash_page_redeem_email_tips, service_busy_toast,
                    cash_page_redeem_emailsuc_tips, cash_page_redeem_button_cashshort,
                    phone_spin_wholephone_1, cash_page_title, phone_spin_run_button, phone_guide_step1,
                    phone_guide_step2)
};

/// A country's currency, and how much of it one US dollar buys.
struct t_ExchangeRate {
    // The rate is held as text like the other columns, and has to be parsed before any arithmetic.
    PW_TEXT_COLUMNS(CountryCode, exchange_rate, currency_sign, country)
};

}  // namespace pw::pb
