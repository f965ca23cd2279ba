/*
 * Turns a layout into a plain tree of nodes with components. The constructor gathers the theme and
 * all pieces, and Expand walks a layout from its root with ExpandNode. Each node has its pieces
 * applied first, then its theme tokens resolved and its placement turned into components, and then
 * its children expanded. Names with their paths travel back up the recursion until a node with a
 * script takes them to fill the script's fields.
 */
#include "pack/layouts/Kit.h"

#include "engine/text/Unicode.h"
#include "pack/layouts/Piece.h"
#include "pack/layouts/Placement.h"

namespace pack {
namespace {

using engine::Fail;

constexpr int kMaxDepth = 64;

/// "m_OkBtn", "_okBtn" and "OkBtn" are one name.
std::string Normalised(std::string_view name) {
    // The prefix goes before the underscores do, or "m_OkBtn" would become "mokbtn" and miss
    // "okbtn".
    if (name.starts_with("m_")) name.remove_prefix(2);
    return engine::unicode::ToLower(engine::unicode::Replace(name, "_", ""));
}

// A slash separates the names in a path, so none may remain inside a name.
std::string NameOf(const Json& node, const std::string& fallback) {
    return engine::unicode::Replace(node.Find("name") ? node["name"].AsString() : fallback, "/", "_");
}

} // namespace

Kit::Kit(const Project& project) : _theme(Source{"theme", project.ContentRoot() / "theme.json"}.ReadJson()) {
    for (const Source& source : project.Sources("kit", ".json")) {
        Json piece = source.ReadJson();
        // Pieces whose name has a folder in it are not marked, so the names inside them can be
        // bound to scripts.
        if (source.name.find('/') == std::string::npos) MarkInnerNames(piece);
        _pieces.Add(source.name, std::move(piece));
    }
    // A kit piece of the same name wins. A layout is wrapped as the node of a piece that has no
    // parameters or styles.
    for (const Source& source : project.Sources("layouts", ".json"))
        _pieces.TryAdd(source.name, Json::Members{{"node", source.ReadJson()}});
}

Json Kit::Expand(const Json& layout) const {
    Names names;
    Json expanded = ExpandNode(layout, {}, names, 0);
    if (!expanded.Find("layer")) expanded.Set("layer", "UI");
    return expanded;
}

Json Kit::ExpandNode(Json node, const Json& parentComponents, Names& names, int depth) const {
    std::string name = NameOf(node, node.Find("use") ? node["use"].AsString() : "node");
    // A piece's node may itself use a piece, so this repeats until none is left. Each round adds
    // to the depth, which the children carry on, so both endless chains and pieces that contain
    // themselves end in the error below.
    try {
        while (node.Find("use") && ++depth < kMaxDepth) node = ApplyPiece(node);
        if (depth >= kMaxDepth) Fail("the pieces use each other without end");

        name = NameOf(node, name);
        // This has to be read before the mark is removed and the fallback name is set, after which
        // every node would look authored.
        const bool authored = node.Find("name") && !node.Find(kInnerKey);
        // Children are taken out so that ResolveTokens leaves them alone. Each has its tokens
        // resolved in its own call, where an error names the right node.
        const Json children = node["children"], script = node["script"];
        for (const char* key : {"children", "script", kInnerKey}) node.Remove(key);
        node.Set("name", name);
        ResolveTokens(node);
        Json components = TakePlacement(node, parentComponents);
        // What the author wrote under "components" is merged last and so overrides what the
        // placement gave.
        Merge(components, node["components"]);

        Names below;
        Json::Array expanded;
        if (!children.IsNull())
            for (const Json& child : children.AsArray())
                expanded.push_back(ExpandNode(child, components, below, depth + 1));
        if (!script.IsNull()) BindScript(script.AsString(), components, below);

        if (authored) names.emplace_back(name, name);
        // A node with a script keeps the names below it to itself. Otherwise they go up with this
        // node in front: "Ok" below "Row" becomes "Row/Ok".
        if (script.IsNull())
            for (const auto& [given, path] : below) names.emplace_back(given, name + "/" + path);
        node.Set("components", std::move(components));
        if (!expanded.empty()) node.Set("children", std::move(expanded));
        return node;
    } catch (const engine::Error& error) {
        // Every level puts its name in front, so the message reads as the way from the root to the
        // failing node.
        Fail("{} > {}", name, error.what());
    }
}

Json Kit::ApplyPiece(const Json& node) const {
    const Json* piece = _pieces.Find(node["use"].AsString());
    if (!piece) Fail("there is no piece \"{}\"", node["use"].AsString());
    return Instantiate(*piece, node);
}

void Kit::ResolveTokens(Json& value) const {
    if (value.IsArray())
        for (Json& item : value.AsArray()) ResolveTokens(item);
    if (value.IsObject())
        for (auto& member : value.AsObject()) ResolveTokens(member.second);
    // A lone "%" is ordinary text and stays as it is.
    if (!value.IsString() || !value.AsString().starts_with('%') || value.AsString().size() == 1) return;

    const List<std::string> parts = engine::unicode::Split(value.AsString().substr(1), "/");
    const Json* token = _theme.Find(parts[0]);
    if (!token) Fail("the theme has no \"{}\"", parts[0]);
    value = *token;
    if (parts.Count() > 1) {
        // "%accent/50" takes the theme's "accent" with an alpha of 0.5 and writes it as a hex
        // colour. Without the second part the theme's value is copied whole, whatever its type.
        const float alpha = static_cast<float>(Json(parts[1]).AsDouble() / 100);
        value = "#" + engine::FromJson<engine::Color>(*token).WithAlpha(alpha).ToHex();
    }
}

// Fills the fields of a script with the paths of nodes that bear their names. A field that the
// layout sets itself is kept, an exact name goes before a normalised one, and of several equal
// names the first in the list counts. A field without a match is left out.
void Kit::BindScript(const std::string& script, Json& components, const Names& names) {
    Json fields = components.Find(script) ? components[script] : Json(Json::Members());
    for (const engine::FieldInfo& field : engine::TypeRegistry::Get().Named(script).fields) {
        if (fields.Find(field.name)) continue;
        auto found = std::ranges::find(names, field.name, &Names::value_type::first);
        if (found == names.end())
            found = std::ranges::find(names, Normalised(field.name),
                                      [](const auto& name) { return Normalised(name.first); });
        if (found != names.end()) fields.Set(field.name, found->second);
    }
    components.Set(script, std::move(fields));
}

} // namespace pack
