#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/fonts/font.h"
#include "engine/text/shaping/text_format.h"

namespace pw {

/// The machine's fonts, each opened when a character first needs it. One for each run.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    /// Starts reading the machine's list of fonts on another thread, so that the first text of a run need
    /// not wait for all of it.
    static void ReadInBackground();

    /// The font for each character. One that no font has gets the family's own, which draws a box.
    std::vector<const Font*> Choose(std::u32string_view text, FontFamily family,
                                    std::string_view languageTag);

private:
    struct Machine;

    const Font& Primary(std::u32string_view text, FontFamily family);
    const Font* Fallback(char32_t character, std::string_view languageTag);
    const Font* Named(std::string_view postScriptName);
    const Font* AnyWith(char32_t character);

    std::unique_ptr<Machine> machine_;
    std::map<std::string, const Font*, std::less<>> byName_;
    std::map<char32_t, const Font*> byCharacter_;
};

}  // namespace pw
