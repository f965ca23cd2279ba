#pragma once

#include "pack/sound/Instrument.h"

namespace pack {

/// A piece of music or a sound effect, as docs/sound.md explains it.
struct Score {
    /// From an instrument's name to its line, or to the name of a phrase.
    using Parts = engine::Map<std::string, std::string>;

    struct Section {
        /// One for each bar.
        std::string chords;
        Parts parts;

        static void Describe(engine::Type<Section>& type);
    };

    struct Note {
        std::string instrument;
        int key = 0;
        double start = 0;
        double length = 0;
        float loudness = 1;
    };

    float tempo = 120;
    /// How loud the loudest sample comes out.
    float peak = 0.4f;
    /// The last notes ring on into the first.
    bool loop = false;
    /// Beside, or in place of, the common ones.
    engine::Map<std::string, Instrument> instruments;
    Parts phrases;
    engine::Map<std::string, Section> sections;
    /// The names of the sections, in playing order.
    std::string form;
    /// All that an effect needs: one bar, without chords.
    Parts parts;

    static void Describe(engine::Type<Score>& type);

    /// Every note, with times in seconds. Throws for anything that cannot be read.
    engine::List<Note> Notes() const;
    /// Up to the last bar line.
    double Length() const;
};

} // namespace pack
