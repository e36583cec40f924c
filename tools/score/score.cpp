/*
 * Parses a text score line by line into timed notes and the settings of the whole piece. ReadScore
 * splits each line at spaces and feeds the words to one Reader, whose current voice and tempo
 * carry over from line to line, so the order of the lines matters. Bad input throws from wherever
 * it is found, and ReadScore adds the file and line number on the way out.
 */
#include "score.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace pw::score {
namespace {

[[noreturn]] void Refuse(const std::string& why) { throw std::runtime_error(why); }

std::vector<std::string> Pieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// The whole text has to be a number: the eof test refuses trailing characters, so 4x fails. Both
// bounds are themselves allowed.
double Number(const std::string& text, double least, double most) {
    std::istringstream stream(text);
    double value = 0;
    if (!(stream >> value) || !stream.eof()) Refuse("'" + text + "' is not a number");
    if (value < least || value > most) Refuse("'" + text + "' is out of range");
    return value;
}

/// The pitch of a name such as A4, F#5 or Bb3.
double Hertz(const std::string& name) {
    // A letter's position is its distance above C in semitones. Bb3 is 3 * 12 + 11 - 1 - 57 = -11
    // semitones from A4, about 233 Hz.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    constexpr int kConcertA = 4 * 12 + 9;
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') Refuse("'" + name + "' is not a note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const double octave = Number(name.substr(accidental ? 2 : 1), 0, 9);
    return 440 * std::exp2((octave * 12 + kOctave.find(name[0]) + accidental - kConcertA) / 12);
}

/// Turns the lines of a score into notes.
class Reader {
public:
    void ReadLine(const std::vector<std::string>& words) {
        if (words.empty() || words[0][0] == '#') return;
        if (words[0] == "voice") return BeginVoice(words);
        // Two notes, as in A4 C5, also make two words; Set returns false for them and they are
        // read as notes below.
        if (words.size() == 2 && Set(words[0], words[1])) return;
        for (const std::string& word : words) ReadWord(word);
    }

    Score Finish() {
        if (score_.notes.empty()) Refuse("no notes");
        return score_;
    }

private:
    struct Voice {
        const Instrument* instrument = nullptr;
        double level = 1, pan = 0;
        double beat = 0, noteBeats = 1;
    };

    // The tempo takes effect as it is read, so it has to come before the loop length and the notes
    // that rely on it. A loop is given in beats: 16 beats at tempo 120 last 8 seconds.
    bool Set(const std::string& name, const std::string& value) {
        if (name == "tempo")
            beatSeconds_ = 60 / Number(value, 10, 2000);
        else if (name == "loop")
            score_.loopSeconds = Number(value, 1, 1000) * beatSeconds_;
        else if (name == "room")
            score_.room = Number(value, 0, 1);
        else if (name == "loudness")
            score_.loudness = Number(value, -60, 0);
        else
            return false;
        return true;
    }

    void BeginVoice(const std::vector<std::string>& words) {
        if (words.size() < 2 || words.size() > 4) Refuse("expected: voice INSTRUMENT [LEVEL [PAN]]");
        // This also resets level, pan, beat and note length, so a new voice starts at the
        // beginning of the score and overlaps the earlier ones.
        voice_ = {FindInstrument(words[1])};
        if (!voice_.instrument) Refuse("no instrument '" + words[1] + "'");
        if (words.size() > 2) voice_.level = Number(words[2], 0.001, 10);
        if (words.size() > 3) voice_.pan = Number(words[3], -1, 1);
    }

    // C4+E4:2 adds two notes at the same beat and then moves on by two beats; the rest "-" only
    // moves on. A length stays in force for the later words of the voice until another is given.
    void ReadWord(const std::string& word) {
        if (word == "|") return CheckBarLine();
        if (!voice_.instrument) Refuse("'" + word + "' comes before any voice");
        const auto parts = Pieces(word, ':');
        if (parts.empty() || parts.size() > 2) Refuse("'" + word + "' is not a note");
        if (parts.size() == 2) voice_.noteBeats = Number(parts[1], 0.01, 1000);
        if (parts[0] != "-")
            for (const std::string& pitch : Pieces(parts[0], '+')) AddNote(Pieces(pitch, '>'));
        voice_.beat += voice_.noteBeats;
    }

    void CheckBarLine() const {
        constexpr double kBarBeats = 4;
        // The remainder is the distance to the nearest multiple of four on either side, so a sum
        // that rounding leaves just under 4 passes too.
        if (std::abs(std::remainder(voice_.beat, kBarBeats)) > 1e-6) Refuse("a bar does not hold four beats");
    }

    void AddNote(const std::vector<std::string>& glide) {
        if (glide.empty() || glide.size() > 2) Refuse("a glide has two notes");
        // Without a glide, front and back are the same piece, so the note ends on the pitch it
        // began with.
        score_.notes.push_back({voice_.instrument, voice_.beat * beatSeconds_,
                                voice_.noteBeats * beatSeconds_, Hertz(glide.front()), Hertz(glide.back()),
                                voice_.level, voice_.pan});
    }

    Score score_;
    Voice voice_;
    double beatSeconds_ = 0.5;
};

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) Refuse("cannot read " + file.string());
    Reader reader;
    int number = 0;
    // Finish is inside the try as well, so a score without notes is reported at its last line.
    try {
        for (std::string line; std::getline(stream, line);) {
            ++number;
            reader.ReadLine(Pieces(line, ' '));
        }
        return reader.Finish();
    } catch (const std::runtime_error& error) {
        Refuse(file.string() + ":" + std::to_string(number) + ": " + error.what());
    }
}

}  // namespace pw::score
