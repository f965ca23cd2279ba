/*
 * Gathers every score into a list of jobs, plays and encodes them in parallel through the
 * project's cache, and then files the results one by one. A job's folder and format decide whether
 * its clip goes to the built-in files, the music store, the resources or the package. The list is
 * complete before the parallel part begins, each worker changes only its own job, and the
 * project's maps are filled only after all workers are done. Music in the store also needs the
 * "level_data" table, so the tables must have been read by then.
 */
#include "engine/assets/ContentContext.h"
#include "engine/audio/AudioClip.h"
#include "engine/files/Digest.h"
#include "pack/Steps.h"
#include "pack/sound/Mixdown.h"

#include <zlib.h>

namespace pack {
namespace {

/// Raised whenever the synthesiser changes what a score sounds like, so that nothing stale comes from the
/// cache.
constexpr int kSynthesiserVersion = 1;
// Ends with a slash because file names are joined straight onto it.
constexpr auto kMusicStore = "storage/audio/";
/// Among the built-in files, from where the local server offers it.
constexpr auto kServerMusic = "music/";

struct Job {
    Source source;
    // With its extension. The names of music keep any folders below the one that was asked for.
    std::string name;
    /// Where it goes in the package; empty for a built-in clip.
    std::string folder;
    Score score;
    SoundFormat format = SoundFormat::Wav;
    // Empty until the parallel step fills it.
    Bytes file{};
};

template <class T>
T ReadStrictly(const Json& json) {
    T value;
    engine::ContentContext context;
    engine::Codec<T>::Read(value, json, context);
    return value;
}

/// Reads the score, and gives it those of the common instruments that it plays.
Score ReadScore(const Json& json, const Map<std::string, Instrument>& common) {
    auto score = ReadStrictly<Score>(json);
    const auto provide = [&](const Score::Parts& parts) {
        // An instrument of the score's own wins over a common one of that name. Only the common
        // ones that are played are copied in, and since the cache key contains the score's text,
        // changing a common instrument remakes just the scores that play it.
        for (const std::string& name : parts.Keys())
            if (!score.instruments.Contains(name)) score.instruments.Add(name, common.At(name));
    };
    provide(score.parts);
    for (const Score::Section& section : score.sections.Values()) provide(section.parts);
    return score;
}

/// A track's record in the index of the built-in music store.
void AddToStore(Project& project, Json& index, const Job& track) {
    const std::string md5 = engine::Digest::Md5(track.file);
    const std::string key = track.name + "_" + md5;
    // Widened to 64 bits before it is negated below, so that a checksum of 5 gives the id -5
    // rather than wrapping round.
    const std::int64_t crc = crc32_z(0, engine::AsBytes(key).data(), key.size());
    project.packageFiles.Add(kMusicStore + md5 + ".mp3", track.file);
    // The table has to name its default track with the extension, as in "calm.mp3", because that
    // is how the job is named. The digest follows the audio, so it is filled in here instead of
    // being authored.
    if (Json& defaults = project.tables.At("level_data");
        defaults["DefaultEditMusicName"] == Json(track.name))
        defaults.Set("DefaultEditMusicMd5", md5);
    // The length is measured on the encoded file, not taken from the score.
    index.Set(key, Json::Members{
                       {"AudioResourceId", -crc},
                       {"Name", track.name},
                       {"Length", engine::ToInt(engine::AudioClip::Decode(track.file)->Duration() * 1000)},
                       {"Size", track.file.size()},
                       {"Md5", md5},
                       {"StartTime", 0.0f},
                       {"EndTime", 0.0f},
                       {"AudioFileType", 1}});
}

} // namespace

void PackSounds(Project& project) {
    const Source kit{"instruments", project.ContentRoot() / "instruments.json"};
    Map<std::string, Instrument> common;
    // The file of common instruments is optional.
    if (exists(kit.file)) common = kit.Blame([&] { return ReadStrictly<decltype(common)>(kit.ReadJson()); });

    List<Job> jobs;
    // The content folder, and the place that its tracks go to. The place is compared again when
    // the finished clips are sorted.
    for (const auto& [folder, place] : {std::pair("music", kMusicStore), {"online_music", kServerMusic}})
        for (const Source& source : project.Sources(folder, ".json"))
            source.Blame([&] {
                jobs.push_back({source, source.name + ".mp3", place, ReadScore(source.ReadJson(), common),
                                SoundFormat::Mp3});
            });
    for (const Source& source : project.Sources("sounds", ".json"))
        source.Blame([&] {
            // One file holds a group of clips that share a folder, each with a score under its own
            // file name.
            const Json group = source.ReadJson();
            for (const auto& [name, score] : group["sounds"].AsObject())
                jobs.push_back({source, name, engine::FromJson<std::string>(group["folder"]),
                                ReadScore(score, common),
                                name.ends_with(".ogg") ? SoundFormat::Ogg : SoundFormat::Wav});
        });

    InParallel(jobs.Count(), [&](int index) {
        Job& job = jobs[index];
        // A change to the version, the name or any part of the score gives a new key, and so a new
        // clip.
        const auto inputs =
            fmt::format("sound {} {} {}", kSynthesiserVersion, job.name, engine::ToJsonText(job.score));
        // The file is named inside the worker, since the error that reaches the caller of
        // InParallel no longer tells which job it came from.
        job.file = job.source.Blame(
            [&] { return project.Cached(inputs, [&] { return Encode(Mixdown(job.score), job.format); }); });
    });

    // Starts as an empty object, so that an index is written even when there are no tracks.
    Json index = Json::Members();
    for (const Job& job : jobs) {
        // This must be asked before the format: the server's music is MP3 too, and would otherwise
        // land in the store and its index.
        if (job.folder == kServerMusic)
            project.builtInFiles.Add(job.folder + job.name, job.file);
        else if (job.format == SoundFormat::Mp3)
            AddToStore(project, index, job);
        else if (job.folder.empty())
            project.resources.Add(engine::AudioClip::kAssetKind, "sounds/" + job.source.name + "/" + job.name,
                                  job.file);
        else
            project.packageFiles.Add(job.folder + "/" + job.name, job.file);
    }
    const std::string text = index.Dump();
    project.packageFiles.Add(std::string(kMusicStore) + "audio_info.info", Bytes(text.begin(), text.end()));
}

} // namespace pack
