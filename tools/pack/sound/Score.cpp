/*
 * Reads the text notation of a score and turns it into a flat list of timed notes. Score::Notes
 * walks the sections in playing order and hands each part to AddLine, which splits it into bars
 * and steps; KeysOfStep then turns a step into keys, with the help of the bar's chord. The notes
 * come out section by section and part by part, not sorted by time. Score::Length counts bars by
 * the same rules as Notes, and the two must change together.
 */
#include "pack/sound/Score.h"

#include <sstream>

namespace pack {
namespace {

using engine::Fail, engine::List;

List<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Takes "C", "F#" or "Bb" off the front, as semitones above C.
int TakePitchClass(std::string_view& text) {
    // The position in the string is the number of semitones, so the gaps stand for the black keys:
    // F is at 5, A at 9. Empty text becomes '?', which is not found.
    const std::size_t letter = std::string_view("C D EF G A B").find(text.empty() ? '?' : text.front());
    if (letter == text.npos) Fail("\"{}\" is no note", text);
    // The result can leave the octave: "Cb" gives -1 and "B#" gives 12.
    const int accidental = text.substr(1).starts_with('#') - text.substr(1).starts_with('b');
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

int KeyOf(std::string_view name) {
    std::string_view octave = name;
    const int pitchClass = TakePitchClass(octave);
    if (octave.size() != 1 || !std::isdigit(octave[0])) Fail("\"{}\" is no note", name);
    // "C4" gives 0 + 12 * 5 = 60, and "A4" gives 69.
    return pitchClass + 12 * (octave[0] - '0' + 1);
}

/// The chord's keys, from the first root at or above `lowest` up.
List<int> ChordKeys(std::string_view name, int lowest) {
    const engine::Map<std::string_view, List<int>> kinds{{"", {0, 4, 7}},         {"m", {0, 3, 7}},
                                                         {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
                                                         {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}};
    // TakePitchClass also shortens `name` to the kind of chord, which the lookup below relies on.
    // For "Am7" and a lowest key of 60 the root is 60 + 9 = 69. Adding 12 keeps the remainder from
    // going negative.
    const int root = lowest + (TakePitchClass(name) - lowest % 12 + 12) % 12;
    List<int> keys = kinds.At(name);
    for (int& key : keys) key += root;
    return keys;
}

List<int> KeysOfStep(const std::string& step, const std::string& chord, int home) {
    if (step == "x" || step == "o") return {home};
    if (step == "*") {
        // Folded into one octave, so that one chord lies close to the next.
        List<int> keys = ChordKeys(chord, home);
        // With home at 60, "Am" has the keys 69, 72 and 76, which become 69, 60 and 64.
        for (int& key : keys) key = home + (key - home) % 12;
        return keys;
    }
    if (!std::isdigit(step[0])) return {KeyOf(step)};
    const List<int> keys = ChordKeys(chord, home);
    const int index = step[0] - '1';
    // Digits count up the chord from 1 and go on an octave higher: on a triad, "5" is index 4, so
    // the second key plus 12.
    return {keys[index % keys.Count()] + 12 * (index / keys.Count())};
}

/// A line that is shorter than its section repeats.
void AddLine(List<Score::Note>& notes, const std::string& instrument, int home, const std::string& line,
             const List<std::string>& chords, double start, double barLength) {
    // Starts with one empty bar, as "|" only separates. An empty line is thus one silent bar.
    List<List<std::string>> bars(1);
    for (const std::string& word : Words(line))
        word == "|" ? void(bars.emplace_back()) : bars.back().push_back(word);

    // The notes from here on are those that "-" lengthens. It starts at the end of the list, so a
    // leading "-" cannot touch another part's notes, and it lives outside the loop, so a note can
    // be held across a bar line.
    int firstHeld = notes.Count();
    for (int bar = 0; bar < chords.Count(); ++bar) {
        const List<std::string>& steps = bars[bar % bars.Count()];
        for (int index = 0; index < steps.Count(); ++index) {
            const double length = barLength / steps.Count();
            if (steps[index] == "-") {
                for (int held = firstHeld; held < notes.Count(); ++held) notes[held].length += length;
                continue;
            }
            // Moved before the test for a rest, so that a "-" after "." holds nothing.
            firstHeld = notes.Count();
            if (steps[index] == ".") continue;
            // True on the quarters of the bar: steps 0, 2, 4 and 6 of eight, but only the first of
            // three.
            const bool onBeat = index * 4 % steps.Count() == 0;
            const float loudness = steps[index] == "o" ? 0.45f : onBeat ? 1 : 0.85f;
            for (const int key : KeysOfStep(steps[index], chords[bar], home))
                notes.push_back(
                    {instrument, key, start + bar * barLength + index * length, length, loudness});
        }
    }
}

} // namespace

void Score::Section::Describe(engine::Type<Section>& type) {
    type.Field("chords", &Section::chords).Field("parts", &Section::parts);
}

void Score::Describe(engine::Type<Score>& type) {
    type.Field("tempo", &Score::tempo)
        .Field("peak", &Score::peak)
        .Field("loop", &Score::loop)
        .Field("instruments", &Score::instruments)
        .Field("phrases", &Score::phrases)
        .Field("sections", &Score::sections)
        .Field("form", &Score::form)
        .Field("parts", &Score::parts);
}

List<Score::Note> Score::Notes() const {
    // Four beats of 60 / tempo seconds: 2 s at tempo 120.
    const double barLength = 240.0 / tempo;
    List<Note> notes;
    double start = 0;
    // Each call moves `start` on by one bar for each chord, so sections follow one another. A
    // part's text is first looked up as the name of a phrase, and is itself the line if there is
    // none.
    const auto add = [&](const Section& section) {
        const List<std::string> chords = Words(section.chords);
        for (const auto& [name, line] : section.parts)
            AddLine(notes, name, KeyOf(instruments.At(name).pitch), phrases.ValueOr(line, line), chords,
                    start, barLength);
        start += chords.Count() * barLength;
    };
    if (!parts.empty()) add({"C", parts});
    for (const std::string& name : Words(form)) add(sections.At(name));
    return notes;
}

double Score::Length() const {
    // The score's own parts take one bar, like the single chord "C" that Notes gives them.
    int bars = parts.empty() ? 0 : 1;
    for (const std::string& name : Words(form)) bars += Words(sections.At(name).chords).Count();
    return bars * 240.0 / tempo;
}

} // namespace pack
