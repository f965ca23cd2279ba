#pragma once

#include "pack/Project.h"

namespace pack {

/// Expands layouts, as docs/layouts.md describes them, into templates.
class Kit {
public:
    /// Reads the theme, the pieces and the layouts, which can be used as pieces too.
    explicit Kit(const Project& project);

    /// Throws, naming the node, for an unknown piece, parameter, style, part or token.
    Json Expand(const Json& layout) const;

private:
    /// The names that authors gave, each with its path from some ancestor.
    using Names = List<std::pair<std::string, std::string>>;

    Json ExpandNode(Json node, const Json& parentComponents, Names& names, int depth) const;
    /// Replaces a node that uses a piece by the piece's node.
    Json ApplyPiece(const Json& node) const;
    void ResolveTokens(Json& value) const;
    static void BindScript(const std::string& script, Json& components, const Names& names);

    Json _theme;
    Map<std::string, Json> _pieces;
};

} // namespace pack
