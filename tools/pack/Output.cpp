/*
 * Ends a build by checking the content and writing it out. CheckReferences loads what was packed
 * through the engine and throws if anything fails, so it belongs before WriteOutput, which does no
 * such checks. WriteOutput replaces the built-in files and the resources each time, but the
 * package and its version only when the package's content has changed.
 */
#include "pack/Steps.h"

#include "engine/files/Archive.h"
#include "engine/files/Digest.h"

namespace pack {
namespace {

using engine::Bundle, engine::Files;

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

void LoadEverything(const BundleDraft& draft, Bundle& bundle, std::string& problems) {
    for (const Bundle::Entry& entry : draft.Entries()) {
        // Caught for each entry, so that one build reports all the failures together instead of
        // stopping at the first.
        try {
            if (entry.kind == Bundle::kTemplateKind)
                bundle.LoadTemplate(entry.name);
            else if (entry.kind == engine::Asset::kAssetKind)
                bundle.Load(entry.kind, entry.name);
        } catch (const engine::Error& error) {
            problems += fmt::format("\n  {}", error.what());
        }
    }
}

/// The game unpacks a package only if its version is higher than the unpacked one's, so the version is the
/// time of the last build that changed the package.
std::int64_t NextVersion(const std::optional<std::string>& previous) {
    using namespace std::chrono;
    const std::int64_t now =
        duration_cast<seconds>(system_clock::now() - sys_days(2020y / January / 1)).count();
    // Keeps the version rising when the clock is behind: with a previous version of 500, a time of
    // 400 gives 501 and a time of 900 gives 900.
    return std::max<std::int64_t>(now, previous ? Json(*previous).AsInt() + 1 : 0);
}

/// The package lists its own files, with their sums, for later updates to compare against.
Bytes MakePackage(const Map<std::string, Bytes>& files, const std::string& version) {
    List<engine::Archive::Entry> entries;
    // Covers just the files passed in. The entries added after the loop are not listed; "res_info"
    // could not hold its own sum.
    Json list = Json::Members();
    for (const auto& [name, bytes] : files) {
        entries.push_back({name, bytes});
        list.Set(name, Json::Members{{"Name", Path(name).filename().string()},
                                     {"RelativePath", name},
                                     {"Size", bytes.size()},
                                     {"Md5", engine::Digest::Md5(bytes)}});
    }
    entries.push_back(
        {"res_info", BytesOf(Json(Json::Members{{"Version", version}, {"FileList", list}}).Dump())});
    // Last, so that an unpacking which was cut short is done again.
    entries.push_back({"version", BytesOf(version)});
    return engine::Archive::Pack(entries);
}

} // namespace

void CheckReferences(Project& project) {
    std::string problems;
    // Made the engine's shared resources first, because the next line loads through
    // engine::Resources().
    engine::SetResources(Bundle::FromEntries(project.resources.Entries()));
    LoadEverything(project.resources, engine::Resources(), problems);
    // Each draft is loaded in a temporary bundle of its own, which lives until the call returns.
    for (const auto& [name, draft] : project.packageBundles)
        LoadEverything(draft, *Bundle::FromEntries(draft.Entries()), problems);
    if (!problems.empty()) engine::Fail("the content does not load:{}", problems);
}

void WriteOutput(Project& project, const Path& shareRoot) {
    const Path builtIn = shareRoot / "builtin";
    for (const auto& [name, bytes] : project.builtInFiles) Files::Replace(builtIn / name, bytes);

    // A copy, so that adding the encoded bundles leaves the project as it was.
    Map<std::string, Bytes> files = project.packageFiles;
    for (const auto& [name, draft] : project.packageBundles) files.Add(name, Bundle::Encode(draft.Entries()));
    const std::optional<std::string> previous = Files::ReadText(builtIn / "version");
    // The version is part of the package, so the new files are packed with the old version for the
    // comparison; with a new one they would differ every time. A missing package counts as
    // different too.
    if (!previous || Files::Read(builtIn / "source.qvp") != MakePackage(files, *previous)) {
        const std::string version = std::to_string(NextVersion(previous));
        // If a build stops between these two writes, the package does not match one made with the
        // version on disk, and the next build writes both again.
        Files::Replace(builtIn / "source.qvp", MakePackage(files, version));
        Files::Replace(builtIn / "version", version);
    }
    Files::Replace(shareRoot / "resources", Bundle::Encode(project.resources.Entries()));
}

} // namespace pack
