/*
 * Puts a piece in the place of a node that uses it. Instantiate works out the arguments, has
 * Substitution fill them into a copy of the piece's node, and then lays the user's patches for
 * named parts and its remaining keys over the result. What this piece cannot place is left on the
 * node when that uses a piece in turn, for the next call to deal with. Merge is the common rule
 * for laying one object over another.
 */
#include "pack/layouts/Piece.h"

namespace pack {
namespace {

using engine::Fail;

bool IsSet(const Json& value) { return !value.IsNull() && value != Json(false); }

/// Calls back for every object in a value, outermost first.
void ForEachObject(Json& value, const std::function<void(Json&)>& visit) {
    if (value.IsArray())
        for (Json& item : value.AsArray()) ForEachObject(item, visit);
    if (!value.IsObject()) return;
    visit(value);
    for (auto& member : value.AsObject()) ForEachObject(member.second, visit);
}

/// Fills the arguments into a piece's node.
class Substitution {
public:
    explicit Substitution(const Json& arguments) : _arguments(arguments) {}

    /// Null for a node whose "if" or "unless" drops it.
    Json Of(const Json& value) const {
        if (value.IsString()) return OfText(value.AsString());
        if (value.IsArray()) return OfItems(value.AsArray());
        if (!value.IsObject()) return value;
        // An absent "if" has to be told from one that comes out as null, since only the latter
        // drops the node. For "unless" both mean that the node stays.
        if ((value.Find("if") && !IsSet(Of(value["if"]))) || IsSet(Of(value["unless"]))) return {};

        Json::Members members;
        // Members that come out as null vanish, so a parameter with a null default leaves its key
        // unset unless it is given. Keys can hold parameters as well.
        for (const auto& [key, member] : value.AsObject())
            if (Json filled = Of(member); !filled.IsNull() && key != "if" && key != "unless")
                members.emplace_back(OfText(key).AsString(), std::move(filled));
        return members;
    }

private:
    const Json& Argument(std::string_view name) const {
        const Json* argument = _arguments.Find(name);
        if (!argument) Fail("the piece has no parameter \"{}\"", name);
        return *argument;
    }

    // "$size" as the whole text yields the argument with its own type, while "icons/${name}.svg"
    // with "ok" yields the text "icons/ok.svg". A null argument makes the whole text null. "$type"
    // is not a parameter and stays as written.
    Json OfText(const std::string& text) const {
        const std::size_t open = text.find("${"), close = text.find('}', open);
        if (close == std::string::npos)
            return text.starts_with('$') && text != "$type" ? Argument(text.substr(1)) : Json(text);
        const Json& argument = Argument(text.substr(open + 2, close - open - 2));
        return argument.IsNull() ? Json()
                                 : text.substr(0, open) + argument.AsString() + text.substr(close + 1);
    }

    /// An argument that is a list is spliced in.
    Json OfItems(const Json::Array& items) const {
        List<Json> filled;
        for (const Json& item : items) {
            const Json value = Of(item);
            // With "more" as ["b", "c"], ["a", "$more"] becomes ["a", "b", "c"]. A list that is
            // written out inside a list stays nested.
            if (item.IsString() && value.IsArray())
                filled.Append(value.AsArray());
            else if (!value.IsNull())
                filled.push_back(value);
        }
        return Json::Array(std::move(filled));
    }

    // Held by reference, so the arguments must outlive the substitution.
    const Json& _arguments;
};

// Later sources win: the piece's defaults, then the chosen style, then the node itself. From the
// node only keys that are already known as arguments are taken, and the rest are left for
// Instantiate to lay over the result.
Json ArgumentsOf(const Json& piece, const Json& use) {
    Json arguments = piece.Find("parameters") ? piece["parameters"] : Json(Json::Members());
    if (use.Find("style") && piece.Find("styles")) {
        const Json* style = piece["styles"].Find(use["style"].AsString());
        if (!style) Fail("there is no style \"{}\"", use["style"].AsString());
        for (const auto& [key, value] : style->AsObject()) arguments.Set(key, value);
    }
    for (const auto& [key, value] : use.AsObject())
        if (arguments.Find(key)) arguments.Set(key, value);
    return arguments;
}

// Lays one key over a node. Children are added after those that the piece has, and other values
// are merged.
void Overlay(Json& node, const std::string& key, const Json& value) {
    if (key == "children") {
        Json children = node["children"];
        for (const Json& child : value.AsArray()) children.Push(child);
        node.Set(key, std::move(children));
    } else if (value.IsNull() && node.Find("use")) {
        // It may be meant to switch off a default of the piece that this node uses.
        node.Set(key, value);
    } else {
        // A name given from outside is an author's name, so the mark that hides the node from
        // scripts has to go.
        if (key == "name") node.Remove(kInnerKey);
        Merge(node, Json::Members{{key, value}});
    }
}

/// A part that is not among this piece's own nodes is passed on to the piece that it builds on.
void Patch(Json& node, const std::string& part, const Json& patch) {
    Json* found = nullptr;
    // Keeps the first match, and as outer objects are visited first, a node goes before a node of
    // the same name inside it.
    ForEachObject(node,
                  [&](Json& object) { found = !found && object["name"] == Json(part) ? &object : found; });
    if (!found && !node.Find("use")) Fail("there is no part \"{}\"", part);
    // Stored under "parts", the patch is applied when the inner piece is instantiated, and a name
    // unknown there too throws then.
    if (!found) return Merge(node, Json::Members{{"parts", Json::Members{{part, patch}}}});
    for (const auto& [key, value] : patch.AsObject()) Overlay(*found, key, value);
}

} // namespace

void MarkInnerNames(Json& piece) {
    ForEachObject(piece, [](Json& object) {
        // A name that starts with "$" is filled in by the user of the piece, so it counts as given
        // by an author.
        if (object["name"].IsString() && !object["name"].AsString().starts_with('$'))
            object.Set(kInnerKey, true);
    });
}

Json Instantiate(const Json& piece, const Json& use) {
    const Json arguments = ArgumentsOf(piece, use);
    Json node = Substitution(arguments).Of(piece["node"]);
    // A size replaces the piece's own width and height, which would otherwise hold over it.
    if (use.Find("size"))
        for (const char* length : {"width", "height"}) node.Remove(length);
    // Parts are patched before the node's own keys are laid on, so these have the last word on the
    // outermost node.
    if (const Json* parts = use.Find("parts"))
        for (const auto& [part, patch] : parts->AsObject()) Patch(node, part, patch);
    // A key that served as an argument is used up. "style" is kept back only if this piece has
    // styles; otherwise it is passed on to the piece that this one builds on.
    for (const auto& [key, value] : use.AsObject())
        if (key != "use" && key != "parts" && !arguments.Find(key) &&
            !(key == "style" && piece.Find("styles")))
            Overlay(node, key, value);
    return node;
}

void Merge(Json& base, const Json& patch) {
    // Lets a caller pass a member that may be absent, such as a node's "components".
    if (patch.IsNull()) return;
    for (const auto& [key, value] : patch.AsObject()) {
        if (value.IsNull()) {
            if (base.IsObject()) base.Remove(key);
        } else if (value.IsObject() && base[key].IsObject()) {
            Json merged = base[key];
            // Nested objects follow the same rules: {"a": {"b": null}} over {"a": {"b": 1, "c":
            // 2}} leaves {"a": {"c": 2}}.
            Merge(merged, value);
            base.Set(key, std::move(merged));
        } else {
            base.Set(key, value);
        }
    }
}

} // namespace pack
