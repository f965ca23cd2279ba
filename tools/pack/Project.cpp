/*
 * Holds what the pack steps share: finding and reading sources, composing JSON from pieces,
 * collecting entries, merging table rows, caching results and running work in parallel.
 * MergeFragment is the one rule by which JSON is joined, used for pieces and table rows alike.
 * Errors inside Blame are reported with the source they came from.
 */
#include "pack/Project.h"

#include "engine/files/Digest.h"

#include <future>

namespace pack {

std::string Source::ReadText() const {
    std::optional<std::string> text = engine::Files::ReadText(file);
    if (!text) engine::Fail("cannot read {}", file.string());
    return std::move(*text);
}

Json Source::ReadJson() const {
    const std::string text = ReadText();
    return Blame([&] { return Json::Parse(text); });
}

void BundleDraft::Add(std::string_view kind, std::string name, Bytes bytes) {
    // An entry is known by its kind and name together, so a texture and a sprite may share a name.
    for (const engine::Bundle::Entry& entry : _entries)
        if (entry.name == name && entry.kind == kind) engine::Fail("there is a second {} \"{}\"", kind, name);
    _entries.push_back({std::string(kind), std::move(name), std::move(bytes)});
}

void BundleDraft::Add(std::string_view kind, std::string name, const Json& json) {
    const std::string text = json.Dump();
    Add(kind, std::move(name), Bytes(text.begin(), text.end()));
}

List<Source> Project::Sources(const Path& folder, std::string_view extension) const {
    List<Source> sources;
    for (const Path& file : engine::Files::Below(_contentRoot / folder))
        if (file.extension() == extension)
            sources.push_back(
                {Path(file).replace_extension().generic_string(), _contentRoot / folder / file});
    return sources;
}

// Null takes the fragment, arrays are appended, objects are merged key by key, and other values
// must be equal. {"a": [1], "b": 2} with {"a": [3], "b": 2} gives {"a": [1, 3], "b": 2}, while
// "b": 5 would fail.
void MergeFragment(Json& whole, const Json& fragment) {
    if (whole.IsNull()) {
        whole = fragment;
    } else if (whole.IsArray()) {
        for (const Json& row : fragment.AsArray()) whole.Push(row);
    } else if (whole.IsObject()) {
        // Setting a key to its own value changes nothing if it exists and creates it as null if
        // not, so the call always has a place to merge into.
        for (const auto& [key, value] : fragment.AsObject()) MergeFragment(whole.Set(key, whole[key]), value);
    } else if (whole != fragment) {
        engine::Fail("{} contradicts {}", fragment.Dump(), whole.Dump());
    }
}

Json Project::Compose(const Source& source) const {
    Json json = source.ReadJson();
    source.Blame([&] { Compose(json, 0); });
    return json;
}

// Works from the inside out: members are composed before the object's own "$from" is replaced. The
// depth grows only on entering a piece, not with nesting in the JSON.
void Project::Compose(Json& json, int depth) const {
    constexpr int kMaxDepth = 16;
    if (json.IsArray())
        for (Json& item : json.AsArray()) Compose(item, depth);
    if (!json.IsObject()) return;
    for (auto& member : json.AsObject()) Compose(member.second, depth);
    // Copied, because the next line removes the member.
    const Json names = json["$from"];
    if (!json.Remove("$from")) return;

    Json whole;
    for (const Json& name : names.AsArray()) {
        // Stops a piece that names itself, directly or through others. A chain of 16 pieces is
        // accepted and a seventeenth fails.
        if (depth == kMaxDepth) engine::Fail("the piece {} is made of itself", name.Dump());
        Json piece =
            Source{name.AsString(), _contentRoot / "pieces" / (name.AsString() + ".json")}.ReadJson();
        Compose(piece, depth + 1);
        MergeFragment(whole, piece);
    }
    // The object's own members come last, so its array items follow those of the pieces. They
    // cannot override a piece's plain value; a different one is a contradiction and fails.
    MergeFragment(whole, json);
    json = std::move(whole);
}

void Project::AddRows(const std::string& table, const Json& fragment) {
    if (!tables.Contains(table)) engine::Fail("there is no table \"{}\"", table);
    MergeFragment(tables.At(table), fragment);
}

// The inputs must contain all that the result depends on, since a kept file with their digest is
// returned without calling make.
Bytes Project::Cached(std::string_view inputs, const std::function<Bytes()>& make) const {
    const Path file = _cacheRoot / engine::Digest::Md5(inputs);
    if (std::optional<Bytes> kept = engine::Files::Read(file)) return std::move(*kept);
    Bytes made = make();
    // The result is returned whether or not it could be kept.
    engine::Files::TryReplace(file, made);
    return made;
}

void InParallel(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    // hardware_concurrency may return 0 when the number is unknown, hence at least one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, [&] {
            // The shared counter hands out each index once, so a worker with short tasks simply
            // takes more of them.
            for (int index = next++; index < count; index = next++) work(index);
        });
    // get passes on an exception from the work. The remaining futures then wait for their threads
    // when destroyed, so the counter and work outlive their use.
    for (std::future<void>& worker : workers) worker.get();
}

} // namespace pack
