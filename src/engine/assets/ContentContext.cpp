/*
 * Resolves the references found while content is read. Each lookup goes through `HolderOf`, which
 * asks the context's own bundle first and the built-in resources second, and fails when neither
 * has the entry.
 */
#include "engine/assets/ContentContext.h"

#include "engine/assets/Bundle.h"

namespace engine {

Bundle& ContentContext::HolderOf(std::string_view kind, std::string_view name) const {
    if (_bundle && _bundle->Contains(kind, name)) return *_bundle;
    if (!Resources().Contains(kind, name)) Fail("there is no {} \"{}\"", kind, name);
    return Resources();
}

Ptr<Counted> ContentContext::FindAsset(std::string_view kind, std::string_view name) {
    return HolderOf(kind, name).Load(kind, name);
}

Tracked* ContentContext::FindInScene(std::string_view path, bool (*accepts)(Tracked*)) {
    if (path.starts_with('@')) path.remove_prefix(1);
    return &Pick(*HolderOf(Bundle::kTemplateKind, path).LoadTemplate(path), accepts);
}

std::pair<Tracked*, const MethodInfo*> ContentContext::FindMethod(std::string_view call) {
    Fail("only a template can bind \"{}\"", call);
}

// The node is offered before its components, and its children are not searched. `accepts` alone
// decides, so the first match in component order wins.
Tracked& ContentContext::Pick(SceneObject& node, bool (*accepts)(Tracked*)) {
    if (accepts(&node)) return node;
    for (Component* component : node.Components())
        if (accepts(component)) return *component;
    Fail("\"{}\" has no component of the field's class", node.Name());
}

} // namespace engine
