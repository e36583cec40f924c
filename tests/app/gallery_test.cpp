/*
 * Walks the gallery's tours through the game and fails on each fault that a view reports. Walk
 * also gathers the names of the screens shown, which the first test compares with the list of
 * templates that players can meet; the other tests that call it do so for the faults alone. The
 * locale test opens visits of its own instead.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "engine/content/templates.h"
#include "gallery/tours.h"
#include "support/engine_test.h"
#include "ui/forms/form_paths.h"

namespace pw::gallery {
namespace {

constexpr int kFramesASecond = 10;  // few, since these tests are about where things end up

/// Fails for every fault on the way, and tells which screens were shown.
std::set<std::string> Walk(const Tours& tours, const VisitOptions& options) {
    std::set<std::string> shown;
    // Drops the faults recorded earlier, so that the check at the end speaks for this walk alone.
    Faults::Take();
    for (const Tour& tour : tours) {
        SCOPED_TRACE(tour.name);
        Visit visit(options, [&](GameRobot& robot, const View& view) {
            for (const Fault& fault : view.faults) ADD_FAILURE() << view.name << ": " << fault.detail;
            for (const std::string& screen : robot.Screens()) shown.insert(screen);
        });
        EXPECT_NO_THROW(tour.walk(visit));
    }
    ExpectNoFaults();
    return shown;
}

std::vector<std::string> FormsForPlayers() {
    Engine engine;
    std::vector<std::string> forms = Templates::List();
    // A form has Canvas_ somewhere in its path or lies in the phone folder. Canvas_A and
    // Debug/Canvas_A are dropped as meant for developers, while Menu/Canvas_A stays.
    std::erase_if(forms, [](const std::string& path) {
        const bool forDevelopers = path.starts_with("Debug/") || path.starts_with("Canvas_");
        const bool isForm =
            path.find("Canvas_") != std::string::npos || path.starts_with("Phone/PhoneUIPrefab/");
        return forDevelopers || !isForm;
    });
    return forms;
}

TEST(Gallery, ShowsEveryFormWithoutAFaultInEnglish) {
    const auto shown = Walk(ScreenTours(), {.framesASecond = kFramesASecond});
    const auto forms = FormsForPlayers();
    // An empty or cut-down list would let the loop below pass without proving much.
    EXPECT_GT(forms.size(), 40u);
    for (const std::string& form : forms) EXPECT_TRUE(shown.contains(form)) << "no tour shows " << form;
}

TEST(Gallery, FilmsWhatMoves) { Walk(MotionTours(), {.framesASecond = 30}); }

TEST(Gallery, TheMachinesLocalePicksTheLanguageAndAnUnknownOneEnglish) {
    const std::pair<const char*, const char*> cases[] = {{"de_AT.UTF-8", "Einstellungen"},
                                                         {"zh_TW.UTF-8", "設定"},
                                                         {"ru_RU@euro", "Настройки"},
                                                         {"sw_KE.UTF-8", "Settings"},
                                                         {"C", "Settings"}};
    for (const auto& [locale, title] : cases) {
        // Set before the visit is built, and replacing any value that the machine already has.
        setenv("LC_ALL", locale, true);
        Visit visit({.language = "", .framesASecond = kFramesASecond}, {});
        visit.robot.AwaitFirstScreen();
        visit.robot.Open(UIFormName::SettingForm);
        EXPECT_EQ(visit.robot.Text(UIFormName::SettingForm, "Mask/Bg/Title/Text"), title) << locale;
    }
    // The environment belongs to the whole process, so a locale left here would reach later tests.
    unsetenv("LC_ALL");
}

class Translated : public testing::TestWithParam<const char*> {};

TEST_P(Translated, EveryLabelHasItsTextAndFits) {
    Walk(ScreenTours(), {.language = GetParam(), .framesASecond = kFramesASecond});
}

INSTANTIATE_TEST_SUITE_P(Gallery, Translated,
                         testing::Values("zh-CN", "zh-TW", "th", "hi", "id", "pt-BR", "ru", "ms", "vi", "es",
                                         "de", "fr", "ja", "ko", "ar"));

}  // namespace
}  // namespace pw::gallery
