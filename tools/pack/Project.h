#pragma once

#include "engine/assets/Bundle.h"
#include "engine/files/Files.h"

namespace pack {

using engine::Bytes, engine::Json, engine::List, engine::Map, engine::Path;

/// One authored file.
struct Source {
    /// Its path below the folder that was asked for, without the extension.
    std::string name;
    Path file;

    /// Both throw, naming the file, if it cannot be read.
    std::string ReadText() const;
    Json ReadJson() const;

    /// Runs the work, and names this file in any error.
    template <class F>
    auto Blame(F work) const {
        try {
            return work();
        } catch (const engine::Error& error) {
            engine::Fail("{}: {}", file.string(), error.what());
        }
    }
};

/// The entries of a bundle that is being made.
class BundleDraft {
public:
    /// Throws for a name that the kind already has.
    void Add(std::string_view kind, std::string name, Bytes bytes);
    void Add(std::string_view kind, std::string name, const Json& json);
    const List<engine::Bundle::Entry>& Entries() const { return _entries; }

private:
    List<engine::Bundle::Entry> _entries;
};

/// The content on its way through the steps: what there is to read, and what has been made of it so far.
class Project {
public:
    Project(Path contentRoot, Path cacheRoot)
        : _contentRoot(std::move(contentRoot)), _cacheRoot(std::move(cacheRoot)) {}

    const Path& ContentRoot() const { return _contentRoot; }
    /// The files with that extension (".json") in a folder of the content and below it, in order of name.
    List<Source> Sources(const Path& folder, std::string_view extension) const;

    /// Reads a file in which any object can be built on shared pieces: {"$from": ["runner/legs"], ...} is
    /// content/pieces/runner/legs.json with the object's own members merged into it.
    Json Compose(const Source& source) const;

    /// The result of slow work, kept between builds under everything that it depends on. Safe from any
    /// thread.
    Bytes Cached(std::string_view inputs, const std::function<Bytes()>& make) const;

    /// Merges the fragment into a table. Throws for an unknown table.
    void AddRows(const std::string& table, const Json& fragment);

    /// The built-in resources.
    BundleDraft resources;
    /// The bundles and the plain files of the resource package, by their path below the data root.
    Map<std::string, BundleDraft> packageBundles;
    Map<std::string, Bytes> packageFiles;
    /// The loose files beside the package, by their path below the built-in folder.
    Map<std::string, Bytes> builtInFiles;
    /// The configuration tables, by name, which steps can add rows to until `PackTables` bundles them.
    Map<std::string, Json> tables;

private:
    void Compose(Json& json, int depth) const;

    Path _contentRoot;
    Path _cacheRoot;
};

/// Lists grow, objects are merged member by member, and anything else may be given only once.
void MergeFragment(Json& whole, const Json& fragment);

/// Runs `work(0)` to `work(count - 1)` on all cores, and passes on the first error.
void InParallel(int count, const std::function<void(int)>& work);

} // namespace pack
