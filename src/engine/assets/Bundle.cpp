/*
 * Reads named entries from a file or from memory and builds assets and object trees from them on
 * demand. Opening a bundle parses only its index into slots; the bytes of an entry are read when
 * it is loaded. `Load` and `LoadTemplate` keep their result in the slot, so later calls share it,
 * whereas `BuildOnce` keeps nothing. All three build through `Stored::Load`, which stops circular
 * references and puts the entry's name into errors. `Encode` writes the same format that `Stored`
 * reads.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/ContentContext.h"
#include "engine/base/Run.h"
#include "engine/scene/Template.h"

#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

// A bundle is this line, a line of JSON that lists [kind, name, size] for each entry, and the entries' bytes.
constexpr std::string_view kSignature = "Hollowmere bundle 1";

// Starts with an empty bundle, so that `Resources` has one to refer to before `SetResources` is
// called.
struct BuiltIn {
    Ptr<Bundle> bundle = Bundle::FromEntries({});
};

} // namespace

struct Bundle::Stored {
    struct Slot {
        std::streamoff offset = 0;
        std::streamoff size = 0;
        Ptr<Counted> asset;
        Ref<SceneObject> tree;
        bool loading = false;
    };

    /// Throws if the source is no whole bundle.
    explicit Stored(std::unique_ptr<std::istream> from) : source(std::move(from)) {
        std::string line;
        if (!std::getline(*source, line) || line != kSignature || !std::getline(*source, line))
            Fail("no bundle");
        const Json index = Json::Parse(line);
        // The index holds sizes only, so offsets are summed up in its order: if the bytes begin at
        // 100, entries of 30 and 50 bytes lie at 100 and 130.
        std::streamoff offset = source->tellg();
        const std::streamoff end = source->seekg(0, std::ios::end).tellg();
        for (const Json& entry : index.AsArray()) {
            const List<Json> parts = entry.AsArray();
            const std::streamoff size = parts[2].AsInt();
            // Compared with what remains rather than by adding to the offset, which a huge size
            // could overflow.
            if (size < 0 || size > end - offset) Fail("the bundle is cut short");
            // If a kind and name occur twice the later entry wins, but the offset still moves past
            // the bytes of both.
            slots[{parts[0].AsString(), parts[1].AsString()}] = {offset, size};
            offset += size;
        }
    }

    Slot* Find(std::string_view kind, std::string_view name) {
        const auto found = slots.find({std::string(kind), std::string(name)});
        return found == slots.end() ? nullptr : &found->second;
    }

    // Seeks every time and reads the whole entry before any loader runs, so a loader may load
    // other entries from the same stream.
    Bytes Read(const Slot& slot) const {
        Bytes bytes(slot.size);
        if (!source->seekg(slot.offset).read(reinterpret_cast<char*>(bytes.data()), slot.size))
            Fail("the bundle cannot be read");
        return bytes;
    }

    /// Runs the loader on the entry's bytes, and names the entry in any error.
    template <class F>
    void Load(Slot& slot, std::string_view name, F loader) const {
        // If A needs B and B needs A, the second request for A finds the flag set. Each level adds
        // its name on the way out: `A: B: "A" refers to itself`.
        if (std::exchange(slot.loading, true)) Fail("\"{}\" refers to itself", name);
        try {
            loader(Read(slot));
            slot.loading = false;
        } catch (const Error& error) {
            // Lowered before failing again, so that a later attempt reports the real error and not
            // a circular reference.
            slot.loading = false;
            Fail("{}: {}", name, error.what());
        }
    }

    std::unique_ptr<std::istream> source;
    std::map<std::pair<std::string, std::string>, Slot> slots;
};

Bytes Bundle::Encode(const List<Entry>& entries) {
    Json::Array index;
    // Must follow the same order as the bytes below, since a reader derives the offsets from it.
    for (const Entry& entry : entries)
        index.emplace_back(Json::Array{entry.kind, entry.name, entry.bytes.size()});
    const std::string head = fmt::format("{}\n{}\n", kSignature, Json(index).Dump());
    Bytes bytes(head.begin(), head.end());
    for (const Entry& entry : entries) bytes.insert(bytes.end(), entry.bytes.begin(), entry.bytes.end());
    return bytes;
}

Ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    try {
        const Ptr<Bundle> bundle = Make<Bundle>();
        // Binary mode, because the offsets count raw bytes and translated line ends would shift
        // them. A file that does not exist fails at the signature and gives null, like one of
        // another format.
        bundle->_stored = std::make_shared<Stored>(std::make_unique<std::ifstream>(file, std::ios::binary));
        return bundle;
    } catch (const Error&) {
        return {};
    }
}

Ptr<Bundle> Bundle::FromEntries(const List<Entry>& entries) {
    const Ptr<Bundle> bundle = Make<Bundle>();
    const Bytes bytes = Encode(entries);
    // Goes through the encoded form, so bundles in memory take the same path as files.
    bundle->_stored =
        std::make_shared<Stored>(std::make_unique<std::istringstream>(std::string(AsText(bytes))));
    return bundle;
}

Ptr<Counted> Bundle::Load(std::string_view kind, std::string_view name) {
    Stored::Slot* slot = _stored->Find(kind, name);
    if (!slot) return {};
    if (slot->asset) return slot->asset;
    _stored->Load(*slot, name, [&](const Bytes& bytes) {
        ContentContext context(this);
        // Entries of the kind "data" are read as records of a registered type; any other kind
        // needs a registered loader.
        slot->asset = kind == Asset::kAssetKind
                          ? detail::ReadRecord(TypeOf<Asset>(), Json::Parse(AsText(bytes)), context)
                          : TypeRegistry::Get().LoaderOf(kind)(bytes, context);
    });
    // A loader may return something counted that is no `Asset`, and that has no name to set.
    if (const Ptr<Asset> asset = slot->asset.As<Asset>()) asset->SetAssetName(std::string(name));
    return slot->asset;
}

Ref<SceneObject> Bundle::LoadTemplate(std::string_view name) {
    Stored::Slot* slot = _stored->Find(kTemplateKind, name);
    if (!slot) return {};
    // Every caller gets this same tree, so a change to it shows in whatever is instantiated from
    // it later.
    if (slot->tree) return slot->tree;
    _stored->Load(*slot, name,
                  [&](const Bytes& bytes) { slot->tree = BuildTemplate(Json::Parse(AsText(bytes)), this); });
    // A root without a name takes the last part of the entry's: "ui/menu/Button" gives "Button".
    // Without a slash, `npos + 1` wraps to 0 and the whole name is used.
    if (slot->tree->Name().empty()) slot->tree->SetName(std::string(name.substr(name.rfind('/') + 1)));
    return slot->tree;
}

Ref<SceneObject> Bundle::BuildOnce(std::string_view name) {
    Stored::Slot* slot = _stored->Find(kTemplateKind, name);
    if (!slot) return {};
    // A template that is already loaded is copied, which spares reading and parsing it again.
    // Otherwise the live tree is built directly and the slot stays empty, so each further call
    // parses anew.
    if (slot->tree) return Instantiate(slot->tree);
    Ref<SceneObject> tree;
    _stored->Load(*slot, name, [&](const Bytes& bytes) {
        tree = BuildLive(Json::Parse(AsText(bytes)), this, name.substr(name.rfind('/') + 1));
    });
    return tree;
}

std::optional<Bytes> Bundle::Read(std::string_view kind, std::string_view name) const {
    const Stored::Slot* slot = _stored->Find(kind, name);
    // Gives the stored bytes without running a loader. An entry of size 0 gives empty bytes, and
    // only an unknown one gives `nullopt`.
    return slot ? std::optional(_stored->Read(*slot)) : std::nullopt;
}

bool Bundle::Contains(std::string_view kind, std::string_view name) const {
    return _stored->Find(kind, name);
}

List<std::string> Bundle::Names(std::string_view kind) const {
    List<std::string> names;
    // The map is ordered by kind and then name, so the names come out sorted.
    for (const auto& [key, slot] : _stored->slots)
        if (key.first == kind) names.push_back(key.second);
    return names;
}

// Dereferences the pointer, so `SetResources` must not be given the null that a failed `Open`
// returns. The reference does not keep the bundle alive once another is set.
Bundle& Resources() { return *RunState<BuiltIn>().bundle; }
void SetResources(Ptr<Bundle> bundle) { RunState<BuiltIn>().bundle = std::move(bundle); }

} // namespace engine
