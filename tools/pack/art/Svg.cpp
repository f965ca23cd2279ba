/*
 * Reads an SVG file into a tree of elements with their attributes, writes such a tree back as
 * text, and gets numbers and the size out of it. The parser goes through the text once, calling
 * itself for each child and cutting what it has read from the front of the rest. Text between
 * tags, comments and declarations are dropped. Entities in attributes are not decoded, so they are
 * written back just as they were read.
 */
#include "pack/art/Svg.h"

#include <charconv>

namespace pack {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

class Parser {
public:
    // Keeps only a view, so the text must outlive the parser.
    explicit Parser(std::string_view text) : _rest(text) {}

    SvgElement Element() {
        SkipToTag();
        Take("<");
        SvgElement element{TakeUntil(" \t\r\n/>")};
        // Blanks are skipped before each test, and a slash or a closing bracket ends the
        // attributes.
        while (SkipBlanks(), !_rest.starts_with('/') && !_rest.starts_with('>')) {
            const std::string name = TakeUntil(" \t\r\n=");
            SkipBlanks();
            if (!Take("=")) engine::Fail("the attribute \"{}\" has no value", name);
            SkipBlanks();
            const std::string_view quote = _rest.starts_with('\'') ? "'" : "\"";
            if (!Take(quote)) engine::Fail("the value of \"{}\" is not in quotes", name);
            element.attributes.Set(name, TakeUntil(quote));
            Take(quote);
        }
        // An element that closes itself has neither children nor a closing tag to look for.
        if (Take("/>")) return element;
        Take(">");
        while (SkipToTag(), !Take("</")) element.children.push_back(Element());
        // The bracket that ends the closing tag is left unread. The parent's next SkipToTag passes
        // over it, and after the root nothing more is read.
        if (TakeUntil(" \t\r\n>") != element.name) engine::Fail("<{}> is not closed", element.name);
        return element;
    }

private:
    bool Take(std::string_view prefix) {
        if (!_rest.starts_with(prefix)) return false;
        _rest.remove_prefix(prefix.size());
        return true;
    }
    std::string Advance(std::size_t length) {
        // Every search for a mark that never comes ends up here with `npos`, so a truncated file
        // fails instead of looping.
        if (length == _rest.npos) engine::Fail("the drawing ends early");
        const std::string taken(_rest.substr(0, length));
        _rest.remove_prefix(length);
        return taken;
    }
    std::string TakeUntil(std::string_view stops) { return Advance(_rest.find_first_of(stops)); }
    void SkipBlanks() { Advance(_rest.find_first_not_of(kBlanks)); }
    // Stops in front of the next real tag without taking its bracket. The end of a comment or
    // declaration is left unread too, as the next search for "<" runs past it. A comment is
    // followed to "-->", because it may contain a ">" of its own.
    void SkipToTag() {
        while (TakeUntil("<"), _rest.starts_with("<!") || _rest.starts_with("<?"))
            Advance(_rest.find(_rest.starts_with("<!--") ? "-->" : ">"));
    }

    std::string_view _rest;
};

} // namespace

SvgElement SvgElement::Parse(std::string_view text) { return Parser(text).Element(); }

// Always writes a separate closing tag, also for an element without children.
std::string SvgElement::Write() const {
    std::string text = "<" + name;
    for (const auto& [key, value] : attributes) text += fmt::format(" {}=\"{}\"", key, value);
    text += ">";
    for (const SvgElement& child : children) text += child.Write();
    return text + "</" + name + ">";
}

std::vector<float> SvgElement::Numbers(const std::string& attribute) const {
    const std::string text = attributes.ValueOr(attribute);
    std::vector<float> numbers;
    // Whatever is not a number is stepped over one character at a time, so commas and units do no
    // harm: "0 0 64,32" gives four numbers and "12px" gives 12. Moving on by at least one
    // character keeps the loop from standing still where nothing could be read.
    for (const char *at = text.data(), *end = at + text.size(); at < end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc()) numbers.push_back(number);
        at = std::max(next, at + 1);
    }
    return numbers;
}

float SvgElement::Number(const std::string& attribute, float fallback) const {
    const std::vector<float> numbers = Numbers(attribute);
    return numbers.empty() ? fallback : numbers.front();
}

engine::Vec2 SizeOf(const SvgElement& drawing) {
    std::vector<float> box = drawing.Numbers("viewBox");
    // Missing numbers become zero, which the check below then rejects unless width and height are
    // given.
    box.resize(4);
    // Each side is chosen by itself: a viewBox of "0 0 64 32" with only a width of 128 gives 128
    // by 32.
    const engine::Vec2 size(drawing.Number("width", box[2]), drawing.Number("height", box[3]));
    if (size.x < 1 || size.y < 1) engine::Fail("the drawing needs a width and a height, or a viewBox");
    return size;
}

} // namespace pack
