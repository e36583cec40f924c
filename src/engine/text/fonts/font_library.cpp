/*
 * Chooses an installed font for each character of a text, and opens its file through FreeType when
 * it is first needed. Choose settles one primary font for the whole text and sends the characters
 * that it lacks to Fallback. Searches by name and by character both end in Machine::Best, and
 * their results are remembered, failures included. Machine owns the fonts, so the pointers that
 * Choose returns last as long as the library.
 */
#include "engine/text/fonts/font_library.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <future>
#include <stdexcept>

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/text/locale/language.h"
#include "engine/text/locale/unicode.h"

namespace pw {
namespace {

constexpr std::string_view kDisplayFont = "Dosis-ExtraBold";
constexpr std::string_view kBuiltInFont = "NotoSans-Bold";

UScriptCode ScriptOf(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(character, &status);
}

/// The faces hold the same characters, drawn as each region writes them.
std::string_view EastAsianFont(std::string_view tag) {
    if (tag.starts_with("ja")) return "NotoSansCJKjp-Bold";
    if (tag.starts_with("ko")) return "NotoSansCJKkr-Bold";
    // Tags such as "zh-TW" and "zh-Hant" contain one of these; plain "zh", or another language
    // such as "en", falls through to the last face.
    for (const std::string_view traditional : {"TW", "HK", "MO", "Hant"})
        if (tag.find(traditional) != tag.npos) return "NotoSansCJKtc-Bold";
    return "NotoSansCJKsc-Bold";
}

std::string_view UsualFont(char32_t character, std::string_view tag) {
    // Arabic comes before the East Asian range, which takes in its presentation forms, such as
    // U+FE8D. uscript_hasScript also accepts characters shared between scripts, such as the Arabic
    // comma, whose own script is Common.
    if (uscript_hasScript(character, USCRIPT_ARABIC)) return "NotoSansArabic-Bold";
    if (uscript_hasScript(character, USCRIPT_DEVANAGARI)) return "NotoSansDevanagari-Bold";
    if (character >= 0x0E00 && character <= 0x0E7F) return "NotoSansThai-Bold";  // with the baht sign
    // The range takes in punctuation and kana, which the script tests would miss; those tests add
    // what lies outside it, such as U+20000 and the Hangul letters from U+1100.
    const bool eastAsian = (character >= 0x2E80 && character <= 0xFFEF) ||
                           ScriptOf(character) == USCRIPT_HAN || ScriptOf(character) == USCRIPT_HANGUL;
    return eastAsian ? EastAsianFont(tag) : kBuiltInFont;
}

/// Marks must be shaped with their letter, and a space should be as wide as its script likes it.
bool KeepsFont(char32_t character) {
    return Unicode::IsMark(character) || Unicode::IsWhiteSpace(character) || Unicode::IsInvisible(character);
}

/// Amounts such as "x14" and "1.2K" have none.
bool HasWord(std::u32string_view text) {
    const auto bothLetters = [](char32_t a, char32_t b) {
        return Unicode::IsLetter(a) && Unicode::IsLetter(b);
    };
    return std::ranges::adjacent_find(text, bothLetters) != text.end();
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The list that fontconfig reads from its caches and settings, on another thread until it is wanted.
struct FontList {
    ~FontList() {
        // A list that nobody took still belongs to this object, and get() waits for the thread
        // before it is freed.
        if (reading.valid()) FcConfigDestroy(reading.get());
    }

    std::future<FcConfig*> reading;
};

FcConfig* ReadFontList() {
    // get() waits for the list, hands it to the caller and leaves the future invalid, so ~FontList
    // does not free it as well.
    if (FontList* list = PerRunIfMade<FontList>(); list && list->reading.valid()) return list->reading.get();
    return FcInitLoadConfigAndFonts();
}

}  // namespace

/// FreeType, fontconfig and the faces opened through them.
struct FontLibrary::Machine {
    Machine() {
        if (!config || FT_Init_FreeType(&library)) throw std::runtime_error("cannot start the font system");
    }
    ~Machine() {
        // Each Font closes its face as it goes, which must happen while the FreeType library still
        // stands.
        open.clear();
        FT_Done_FreeType(library);
    }

    /// The plain-coloured scalable face that `fits` and that `rank` puts first.
    template <class Fits, class Rank>
    const Font* Best(Fits fits, Rank rank) {
        const FcFontSet* installed = FcConfigGetFonts(config.get(), FcSetSystem);
        FcPattern* best = nullptr;
        for (int i = 0; installed && i < installed->nfont; ++i) {
            FcPattern* face = installed->fonts[i];
            if (!fits(face) || !Flag(face, FC_OUTLINE) || Flag(face, FC_COLOR)) continue;
            if (!best || rank(face) < rank(best)) best = face;
        }
        return best ? Open(best) : nullptr;
    }

    const Font* Open(FcPattern* face) {
        int index = 0;
        FcPatternGetInteger(face, FC_INDEX, 0, &index);
        // The key is fontconfig's own pattern, so a face found both by name and by character is
        // opened once.
        auto& font = open[face];
        if (!font)
            Guarded("font",
                    [&] { font = std::make_unique<Font>(library, std::string(Text(face, FC_FILE)), index); });
        return font.get();
    }

    static bool Flag(FcPattern* face, const char* property) {
        // A property that the pattern lacks leaves this false: a face without FC_OUTLINE is passed
        // over, one without FC_COLOR counts as plain.
        FcBool value = FcFalse;
        FcPatternGetBool(face, property, 0, &value);
        return value;
    }

    static std::string_view Text(FcPattern* face, const char* property) {
        FcChar8* value = nullptr;
        FcPatternGetString(face, property, 0, &value);
        return value ? reinterpret_cast<const char*>(value) : "";
    }

    Owned<FcConfig> config{ReadFontList(), FcConfigDestroy};
    FT_Library library = nullptr;
    std::map<FcPattern*, std::unique_ptr<Font>> open;
};

FontLibrary::FontLibrary() : machine_(std::make_unique<Machine>()) {}
FontLibrary::~FontLibrary() = default;

void FontLibrary::ReadInBackground() {
    FontList& list = PerRun<FontList>();
    // Once the library has taken the list, the future is invalid again, and the second test alone
    // prevents another read.
    if (!list.reading.valid() && !PerRunIfMade<FontLibrary>())
        list.reading = std::async(std::launch::async, FcInitLoadConfigAndFonts);
}

std::vector<const Font*> FontLibrary::Choose(std::u32string_view text, FontFamily family,
                                             std::string_view languageTag) {
    const Font& primary = Primary(text, family);
    std::vector<const Font*> fonts;
    for (const char32_t character : text) {
        const Font* font = fonts.empty() ? &primary : fonts.back();
        // A space after a fallback character stays in that font if the font has one, and an
        // invisible character stays in any case. Other characters try the primary font first, so
        // in "日 a" the "a" returns to it.
        const bool stays = KeepsFont(character) && (font->Has(character) || Unicode::IsInvisible(character));
        if (!stays) font = primary.Has(character) ? &primary : Fallback(character, languageTag);
        fonts.push_back(font ? font : &primary);
    }
    // The display font's narrow space would crowd a word of another font that follows it.
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i - 1] == U' ' && fonts[i - 1] == &primary && fonts[i]->Has(U' ')) fonts[i - 1] = fonts[i];
    return fonts;
}

const Font& FontLibrary::Primary(std::u32string_view text, FontFamily family) {
    if (family == FontFamily::Display && TextLanguage::UsesBuiltInFont() && HasWord(text))
        family = FontFamily::BuiltInBold;
    // Null when the built-in font is wanted or the display font is not found; missesLetter uses it
    // unchecked, so it must run only after `display` has been tested.
    const Font* display = family != FontFamily::BuiltInBold ? Named(kDisplayFont) : nullptr;
    // A word in two Latin fonts looks broken, so one missing letter changes the font of the whole text.
    const auto missesLetter = [&](char32_t character) {
        // Combining accents have the script Inherited, not Latin, so they are tested by range.
        const bool accent = character >= 0x300 && character <= 0x36F;
        return !display->Has(character) && (accent || ScriptOf(character) == USCRIPT_LATIN);
    };
    if (display && std::none_of(text.begin(), text.end(), missesLetter)) return *display;
    if (const Font* builtIn = Named(kBuiltInFont)) return *builtIn;
    if (const Font* any = AnyWith(U'A')) return *any;
    throw std::runtime_error("no font is installed");
}

const Font* FontLibrary::Fallback(char32_t character, std::string_view languageTag) {
    for (const std::string_view name : {UsualFont(character, languageTag), kBuiltInFont})
        if (const Font* font = Named(name); font && font->Has(character)) return font;
    return AnyWith(character);
}

const Font* FontLibrary::Named(std::string_view postScriptName) {
    // A null is remembered too, so a missing font is searched for and reported once.
    if (const auto known = byName_.find(postScriptName); known != byName_.end()) return known->second;
    const Font* font = machine_->Best(
        [&](FcPattern* face) { return Machine::Text(face, FC_POSTSCRIPT_NAME) == postScriptName; },
        [](FcPattern* face) { return Machine::Text(face, FC_FILE); });
    if (!font) Faults::Report("asset", "the font " + std::string(postScriptName) + " is not installed");
    return byName_[std::string(postScriptName)] = font;
}

const Font* FontLibrary::AnyWith(char32_t character) {
    if (const auto known = byCharacter_.find(character); known != byCharacter_.end()) return known->second;
    const auto has = [&](FcPattern* face) {
        FcCharSet* characters = nullptr;
        FcPatternGetCharSet(face, FC_CHARSET, 0, &characters);
        return characters && FcCharSetHasChar(characters, character);
    };
    // The smallest tuple wins and false sorts before true: "NotoSansThai-Bold" comes before
    // "NotoSansThai-Regular", and both before "DejaVuSans-Bold". The name settles what is left.
    const auto leastAlike = [](FcPattern* face) {
        const std::string_view name = Machine::Text(face, FC_POSTSCRIPT_NAME);
        return std::tuple(!name.starts_with("NotoSans"), !name.ends_with("-Bold"), name);
    };
    return byCharacter_[character] = machine_->Best(has, leastAlike);
}

}  // namespace pw
