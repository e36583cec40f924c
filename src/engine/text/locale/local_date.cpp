#include "engine/text/locale/local_date.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

#include "engine/base/lifetime/per_run.h"
#include "engine/data/date_time.h"
#include "engine/settings.h"

namespace pw {
namespace {

/// Slow to make, so a run keeps one. It is set to UTC and is given what the local clock shows.
struct CultureFormat {
    CultureFormat() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale culture = icu::Locale::forLanguageTag(Settings::LanguageTag(), status);
        culture.setKeywordValue("numbers", "latn", status);  // as all other numbers are written
        format.reset(icu::DateFormat::createInstanceForSkeleton("yMdjms", culture, status));
        if (format) format->setTimeZone(*icu::TimeZone::getGMT());
    }

    std::unique_ptr<icu::DateFormat> format;
};

}  // namespace

std::string FormatLocalDateTime(int64_t unixMillis) {
    const DateTime local = DateTime::Local(unixMillis);
    const auto& format = PerRun<CultureFormat>().format;
    if (!format) return local.Format();

    icu::UnicodeString written;
    format->format(static_cast<UDate>(local.ToUnixMillis()), written);
    written.findAndReplace(u'\u202F', u' ');  // the display font has no narrow space
    std::string text;
    return written.toUTF8String(text);
}

}  // namespace pw
