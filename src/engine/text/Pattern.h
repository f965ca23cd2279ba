#pragma once

#include "engine/base/List.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A regular expression over UTF-8, in which `\w` and `\d` cover every script. Inside brackets, a hyphen that
/// follows such a class is a plain hyphen. Malformed bytes in a text match nothing.
class Pattern {
public:
    struct Match {
        /// In bytes.
        std::size_t offset = 0;
        /// The whole match, then each group.
        List<std::string> groups;

        const std::string& Value() const { return groups[0]; }
        std::size_t End() const { return offset + Value().size(); }
    };

    /// Throws for a malformed expression.
    explicit Pattern(std::string_view expression);

    /// Whether it matches anywhere in the text.
    bool Matches(std::string_view text) const { return Find(text).has_value(); }
    std::optional<Match> Find(std::string_view text, std::size_t from = 0) const;
    /// From left to right, without overlap.
    List<Match> FindAll(std::string_view text) const;
    /// Replaces every match. "$1" to "$9" stand for its groups.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    /// The pieces between the matches.
    List<std::string> Split(std::string_view text) const;

private:
    std::shared_ptr<void> _code;
};

} // namespace engine
