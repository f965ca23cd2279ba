/*
 * Runs the pack steps on a small content folder written by each test, then reads the results back
 * through the engine's own archive, bundle and audio code. Within a test, content, cache and
 * output stay on disk between builds, so a later build sees what an earlier one left. The score
 * test stands apart and needs no project.
 */
#include "engine/audio/AudioClip.h"
#include "engine/files/Archive.h"
#include "pack/Steps.h"
#include "pack/sound/Mixdown.h"
#include "support/EngineTest.h"

namespace pack {
namespace {

using engine::Files;
using testing::HasSubstr, testing::ThrowsMessage;

class Packing : public engine::test::EngineTest {
protected:
    void Author(const Path& name, std::string_view text) {
        Files::Replace(TempDir() / "content" / name, text);
    }
    // Makes a new Project each time, so that only files carry over from one build to the next. A
    // step that throws keeps the later ones, and WriteOutput, from running.
    void Build() {
        Project project(TempDir() / "content", TempDir() / "cache");
        for (const auto step : {&PackTemplates, &ReadTables, &PackThings, &PackTables, &CheckReferences})
            step(project);
        WriteOutput(project, TempDir() / "share");
    }
    std::int64_t Version() {
        return Json(Files::ReadText(TempDir() / "share/builtin/version").value()).AsInt();
    }

    Packing() { Author("tables/resource_list_data.json", R"({"$type": "ResourcesConfigData"})"); }
};

TEST_F(Packing, AThingBringsItsRowsAndTheVersionRisesOnlyWithAChange) {
    Build();
    const std::int64_t first = Version();
    Build();
    EXPECT_EQ(Version(), first);

    Author("pieces/lit.json", R"({"children": [{"name": "Glow"}]})");
    Author("things/lamp.json",
           R"({"id": 7, "template": {"$from": ["lit"], "children": [{"name": "Post"}]}})");
    Build();
    // Holds even if both builds fall within one second, because a new version is at least the
    // previous one plus 1.
    EXPECT_GT(Version(), first);

    engine::Archive::Unpack(Files::Read(TempDir() / "share/builtin/source.qvp").value(), TempDir() / "root");
    const auto blocks = engine::Bundle::Open(TempDir() / "root/storage/package/block/block_root");
    // Merging appends arrays, so the piece's Glow and the thing's own Post both end up as
    // children.
    EXPECT_EQ(blocks->LoadTemplate("lamp")->ChildCount(), 2);
    const auto tables = engine::Bundle::Open(TempDir() / "root/storage/data/config_data");
    EXPECT_THAT(std::string(engine::AsText(tables->Read("data", "resource_list_data").value())),
                HasSubstr(R"("Id":7)"));
}

TEST_F(Packing, FailsNamingWhatDangles) {
    // Pairs the text of a broken lamp.json with what the error has to mention besides the lamp
    // itself.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id": 1, "template": {"components": {"SpriteRenderer": {"sprite": "lost"}}}})", "lost"},
        {R"({"id": 1, "template": {"components": {"AudioSource": {"clip": "unheard"}}}})", "unheard"},
        {R"({"id": 1, "template": {"$from": ["nothing"]}})", "nothing"},
        {R"({"id": 1, "no_table": {}})", "no_table"},
        {R"({"id": 2})", "source id 2"},
        {R"({"id": )", "malformed"},
    };
    // Stays in place for all the cases, so that the fifth one repeats its id.
    Author("things/first.json", R"({"id": 2})");
    for (const auto& [thing, name] : cases) {
        Author("things/lamp.json", thing);
        EXPECT_THAT([&] { Build(); },
                    ThrowsMessage<engine::Error>(AllOf(HasSubstr("lamp"), HasSubstr(name))));
    }
    // WriteOutput writes this file at its end, so its absence shows that none of the failed builds
    // got that far.
    EXPECT_FALSE(Files::Exists(TempDir() / "share/resources"));
}

TEST(Scores, ATrackKeepsItsBeatsAndStaysBelowClipping) {
    const auto score = engine::FromJsonText<Score>(R"({"tempo": 120, "peak": 0.85, "form": "a",
        "instruments": {"tick": {"pitch": "A4", "attack": 0.001, "layers": [{"decay": 0.02}]}},
        "sections": {"a": {"chords": "Am F", "parts": {"tick": ". 2 - * | x"}}}})");
    const List<Score::Note> notes = score.Notes();
    ASSERT_EQ(notes.Count(), 5);
    // At tempo 120 a beat lasts 0.5 seconds. The rest puts the first note at 0.5, and the hold
    // after it stretches it to two beats, 1.0.
    EXPECT_EQ(std::tuple(notes[0].key, notes[0].start, notes[0].length), std::tuple(72, 0.5, 1.0));

    // Goes through MP3 and back because a lossy codec can move the onset and lift samples above
    // the score's peak of 0.85.
    const std::vector<float> samples =
        engine::AudioClip::Decode(Encode(Mixdown(score), SoundFormat::Mp3))->Samples();
    const auto onset = std::ranges::find_if(samples, [](float sample) { return sample > 0.1f; });
    // The samples of two channels alternate, so the index is halved before the rate turns it into
    // seconds.
    EXPECT_NEAR((onset - samples.begin()) / 2.0 / kSampleRate, 0.5, 0.003);
    EXPECT_LT(std::ranges::max(samples), 1);
}

} // namespace
} // namespace pack
