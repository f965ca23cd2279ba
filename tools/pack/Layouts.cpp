/*
 * Packs translations and layouts as resources. The files of a language are merged into one map of
 * terms, and a term that any language has must exist in all of them. Layouts are expanded by the
 * Kit, checked for unknown terms and added as templates. They are checked against the first
 * language alone, which is enough because PackTranslations fails when the languages' terms differ.
 */
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "pack/Steps.h"
#include "pack/layouts/Kit.h"

namespace pack {
namespace {

using engine::Fail, engine::Localization;

/// All the terms of a language, with their texts.
Map<std::string, Json> ReadTerms(const Project& project, const Localization::Language& language) {
    Map<std::string, Json> terms;
    for (const Source& source : project.Sources(Path("translations") / language.tag, ".json")) {
        const Json file = source.ReadJson();
        // The text read first is kept. A repeat with the same text passes silently, and one with
        // another text only logs a warning, so the build goes on.
        source.Blame([&] {
            for (const auto& [term, text] : file.AsObject())
                if (!terms.TryAdd(term, text.AsString()) && terms.At(term) != text)
                    engine::Log::Warning("{}: \"{}\" already has another text", source.file.string(), term);
        });
    }
    return terms;
}

// Walks the node and its children depth first and stops at the first unknown term. A field that is
// not a string is passed over.
void CheckTerms(const Json& node, const Map<std::string, Json>& terms) {
    for (const char* field : {"term", "touchTerm"})
        if (const Json& term = node["components"]["Localize"][field];
            term.IsString() && !terms.Contains(term.AsString()))
            Fail("there is no term \"{}\"", term.AsString());
    if (const Json* children = node.Find("children"))
        for (const Json& child : children->AsArray()) CheckTerms(child, terms);
}

} // namespace

void PackTranslations(Project& project) {
    // Filled in the order of kLanguages, because the loop below uses one index for both.
    List<Map<std::string, Json>> languages;
    for (const Localization::Language& language : Localization::kLanguages)
        languages.push_back(ReadTerms(project, language));

    for (int i = 0; i < languages.Count(); ++i) {
        const std::string tag(Localization::kLanguages[i].tag);
        for (const Map<std::string, Json>& other : languages)
            for (const std::string& term : other.Keys())
                if (!languages[i].Contains(term)) Fail("translations/{} lacks the term \"{}\"", tag, term);
        project.resources.Add(Localization::kAssetKind, tag,
                              Json(Json::Members(languages[i].begin(), languages[i].end())));
    }
}

void PackLayouts(Project& project) {
    const List<Source> layouts = project.Sources("layouts", ".json");
    // Without layouts neither the Kit nor the terms are needed, so content that has none packs
    // without them.
    if (layouts.empty()) return;
    const Kit kit(project);
    const Map<std::string, Json> terms = ReadTerms(project, Localization::kLanguages[0]);
    for (const Source& source : layouts) {
        Json layout = source.ReadJson();
        source.Blame([&] {
            // Set before the expansion, which gets the layout with its name. "menus/shop.json" is
            // named "shop" here, while the resource keeps the longer "menus/shop".
            if (!layout.Find("name")) layout.Set("name", source.file.stem().string());
            const Json expanded = kit.Expand(layout);
            // Checks the expanded layout, so that terms which the Kit brought in are covered too.
            CheckTerms(expanded, terms);
            project.resources.Add(engine::Bundle::kTemplateKind, source.name, expanded);
        });
    }
}

} // namespace pack
