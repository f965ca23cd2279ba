#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// Copies of what a class's `Describe` lists.
class ExtensionMethods {
public:
    /// Fills `component` from `other`. Empty, and nothing is copied, unless both are of one class.
    template <class T>
    static Ref<T> GetCopyOf(Ref<engine::Component> component, Ref<T> other) {
        const engine::TypeInfo& type = component->GetType();
        if (*type.id != *other->GetType().id) return {};
        type.Copy(dynamic_cast<void*>(component.Get()), dynamic_cast<const void*>(other.Get()), {});
        return component.As<T>();
    }

    template <class T>
    static Ref<T> AddComponent(Ref<SceneObject> object, Ref<T> original) {
        return GetCopyOf(object->AddComponent<T>(), original);
    }

    /// Shares nothing with the original.
    template <class T>
    static T DeepClone(const T& record) {
        return engine::FromJson<T>(engine::ToJson(record));
    }
};

} // namespace ZemCore
