/*
 * Turns JSON, or an existing tree, into a new tree of scene objects. The first pass leaves a
 * record for the second: `_unfilled` pairs each component with its JSON, and a CloneMap pairs each
 * original with its copy. While fields are read, the builder itself is the context, so the names
 * in them are looked up by FindInScene and FindMethod, starting from `_node`. That pointer
 * therefore has to follow the node at work, and error messages take their place from it too.
 */
#include "engine/scene/Template.h"

#include "engine/assets/ContentContext.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Makes trees of scene objects, from JSON or from an original. Both ways first make every node and
/// component, and then fill the fields, so that a field can refer to any part of the tree.
class TemplateBuilder : public ContentContext {
public:
    using ContentContext::ContentContext;

    // A builder serves one call, since `_unfilled` is not emptied afterwards. The JSON must
    // outlive the call, because `_unfilled` points into it.
    Ref<SceneObject> Build(const Json& json, bool live = false, std::string_view name = {}) {
        SceneObject& root = Scene::NewRoot(!live);
        try {
            BuildNode(root, json);
            for (const auto& [component, fields] : _unfilled) Fill(*component, *fields);
        } catch (const Error& error) {
            // The path is copied before the tree is destroyed, because `_node` points into that
            // tree.
            const std::string place = _node->Path();
            root.DestroyNow();
            Fail("{}: {}", place, error.what());
        }
        // As a copy does, it wakes once it is whole, and named.
        if (root._name.empty()) root._name = name;
        if (live) root.RefreshActive();
        return &root;
    }

    static Ref<SceneObject> Clone(SceneObject& original, SceneObject* parent) {
        CloneMap clones;
        SceneObject& root = Scene::NewRoot(false);
        CloneNode(original, root, clones);
        // This waits until CloneNode has made the whole tree, so that `clones` already holds the
        // counterpart of a node or component that comes later. Casting to void* gives the address
        // of the complete object, whichever base the pointer had.
        original.Visit(Among::All, [&](SceneObject& node) {
            for (const Component* component : node._components)
                component->GetType().Copy(dynamic_cast<void*>(clones.at(component)),
                                          dynamic_cast<const void*>(component), clones);
        });
        const Ref<SceneObject> clone = &root;
        // With a parent, the copy goes under it and keeps its local placement. Without one it
        // stays a root and has to be woken here.
        parent ? root.SetParent(parent, Keep::Local) : root.RefreshActive();
        return clone;
    }

    Tracked* FindInScene(std::string_view path, bool (*accepts)(Tracked*)) override {
        if (path.starts_with('@')) return ContentContext::FindInScene(path, accepts);
        // FindNode throws rather than return nothing, so Pick has a node to choose from in every
        // case.
        return &Pick(FindNode(path), accepts);
    }

    // For "Lamp:Door.Open" the node is "Lamp", the class "Door" and the method "Open". Without a
    // colon the class is searched for around `_node`.
    std::pair<Tracked*, const MethodInfo*> FindMethod(std::string_view call) override {
        const std::size_t colon = call.find(':');
        const std::string_view qualified = colon == call.npos ? call : call.substr(colon + 1);
        const std::size_t dot = qualified.find('.');
        const std::string_view className = qualified.substr(0, dot);

        Component* target = nullptr;
        // The first match stays, so the loops below may run on without replacing it. The class
        // name must be equal: a component of a derived class does not count.
        const auto consider = [&](SceneObject& node) {
            for (Component* component : node._components)
                if (!target && component->GetType().name == className) target = component;
        };
        if (colon != call.npos) {
            // A named node is searched alone, without its children or parents.
            consider(FindNode(call.substr(0, colon)));
        } else {
            // The node and its ancestors come first, then the subtree of each, from the nearest
            // outwards. For a button in a panel that is button, panel, all below the button, all
            // below the panel.
            for (SceneObject* node = _node; node; node = node->_parent) consider(*node);
            for (SceneObject* node = _node; node && !target; node = node->_parent)
                node->Visit(Among::All, consider);
        }
        // Only the component found is asked. If it lacks the method, the call fails, even if one
        // farther away has it.
        const MethodInfo* method = target ? target->GetType().FindMethod(qualified.substr(dot + 1)) : nullptr;
        if (!method) Fail("there is no method \"{}\"", call);
        return {target, method};
    }

private:
    static SceneObject& NewChild(SceneObject& parent) {
        SceneObject& child = *new SceneObject();
        // The layer is only a default, which a "layer" key or CloneNode overwrites later.
        child._layer = parent._layer;
        child.Link(&parent);
        return child;
    }

    void BuildNode(SceneObject& node, const Json& json) {
        _node = &node;
        for (const auto& [key, value] : json.AsObject()) {
            if (key == "name")
                node._name = value.AsString();
            else if (key == "active")
                node._activeSelf = value.AsBool();
            else if (key == "tag")
                node.SetTag(value.AsString());
            else if (key == "layer")
                node._layer = Layers::Named(value.AsString());
            else if (key == "position")
                Codec<Vec3>::Read(node._position, value, *this);
            else if (key == "rotation")
                node._rotation = FromEuler(FromJson<Vec3>(value));
            else if (key == "scale") {
                Vec3 scale = node.LocalScale();
                Codec<Vec3>::Read(scale, value, *this);
                // Scale has no field to read into directly, as position has, so it passes through
                // a local and KeepScale.
                node.KeepScale(scale);
            } else if (key != "components" && key != "children")
                Fail("a node has no \"{}\"", key);
        }
        if (const Json* components = json.Find("components"))
            for (const auto& [key, fields] : components->AsObject()) {
                // What follows '#' only keeps the keys of the JSON object distinct: "Door" and
                // "Door#2" both give the class "Door".
                const TypeInfo& type = TypeRegistry::Get().Named(key.substr(0, key.find('#')));
                // Components already listed in `_unfilled` count as taken. So "Door" may adopt one
                // that another component brought along, while "Door#2" gets one of its own.
                _unfilled.emplace_back(&Provide(node, type,
                                                [&](Component* component) {
                                                    return std::ranges::count(_unfilled, component,
                                                                              &Unfilled::first) > 0;
                                                }),
                                       &fields);
            }
        // Children come last for two reasons: they inherit the layer, which must have been read
        // wherever its key stands, and the recursion leaves `_node` on a descendant, which would
        // put errors of this node in the wrong place.
        if (const Json* children = json.Find("children"))
            for (const Json& child : children->AsArray()) BuildNode(NewChild(node), child);
    }

    // The fields are taken by value, so that "enabled", which belongs to every component and not
    // to the type's own fields, can be removed without changing the caller's JSON.
    void Fill(Component& component, Json fields) {
        _node = component.Owner();
        const TypeInfo& type = component.GetType();
        if (const Json* enabled = fields.Find("enabled")) component.SetEnabled(enabled->AsBool());
        fields.Remove("enabled");
        type.Read(dynamic_cast<void*>(&component), fields, *this);
    }

    static void CloneNode(const SceneObject& original, SceneObject& clone, CloneMap& clones) {
        clones[&original] = &clone;
        clone._name = original._name;
        clone._tag = original._tag;
        clone._layer = original._layer;
        clone._activeSelf = original._activeSelf;
        clone._position = original._position;
        clone._rotation = original._rotation;
        clone.KeepScale(original.LocalScale());
        // Plays the part of `_unfilled` in BuildNode: with two components of one class, the second
        // must not be paired with the copy of the first.
        std::vector<Component*> taken;
        for (const Component* component : original._components) {
            Component& copy = Provide(clone, component->GetType(),
                                      [&](Component* made) { return std::ranges::count(taken, made) > 0; });
            copy.SetEnabled(component->IsEnabled());
            clones[component] = taken.emplace_back(&copy);
        }
        for (const SceneObject* child : original.ChildNodes()) CloneNode(*child, NewChild(clone), clones);
    }

    /// A new component, unless another one has already brought it along as it was attached.
    template <class Taken>
    static Component& Provide(SceneObject& node, const TypeInfo& type, Taken isTaken) {
        // Types are compared by address, so only the very same class matches.
        for (Component* component : node._components)
            if (&component->GetType() == &type && !isTaken(component)) return *component;
        return node.Attach(type);
    }

    // Tries each scope from `_node` upwards: first from the scope itself, then its own name, then
    // the path from every node below it. "Bar/Label" is thus found under a deeper node of a near
    // scope before a farther scope is tried.
    SceneObject& FindNode(std::string_view path) const {
        if (path == ".") return *_node;
        SceneObject* found = nullptr;
        for (SceneObject* scope = _node; scope && !found; scope = scope->_parent) {
            found = (path.find('/') == path.npos ? scope->FindDeep(path) : scope->Find(path)).Get();
            if (!found && scope->_name == path) found = scope;
            if (!found)
                scope->Visit(Among::All,
                             [&](SceneObject& node) { found = found ? found : node.Find(path).Get(); });
        }
        if (!found) Fail("there is no node \"{}\"", path);
        return *found;
    }

    using Unfilled = std::pair<Component*, const Json*>;
    std::vector<Unfilled> _unfilled;
    SceneObject* _node = nullptr;
};

Ref<SceneObject> BuildTemplate(const Json& json, Bundle* bundle) {
    return TemplateBuilder(bundle).Build(json);
}

Ref<SceneObject> BuildLive(const Json& json, Bundle* bundle, std::string_view name) {
    return TemplateBuilder(bundle).Build(json, true, name);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    // An empty parent becomes a null pointer, which makes the copy a root.
    return TemplateBuilder::Clone(*original, parent == Ref<SceneObject>() ? nullptr : &*parent);
}

} // namespace engine
