#pragma once

#include "core/Prelude.h"

namespace Script {

/// Sits on a role's model, and puts loaded clothing on its skeleton.
class ChangeClothes : public engine::Component {
public:
    struct ClothesInfo {
        /// Merged into the body's skin; otherwise hung on the node that `pivot` names.
        bool isCombine = true;
        std::string pivot;
        Ref<SceneObject> go;
    };

    /// The component's own object if there is none.
    Ref<SceneObject> mSkeleton;

    static void Describe(engine::Type<ChangeClothes>& type) {
        type.Field("mSkeleton", &ChangeClothes::mSkeleton);
    }

    /// The merged parts become the whole skin, and their own objects are destroyed.
    void SetClothes(const List<ClothesInfo>& clothes);

private:
    void CombineSkins(const List<ClothesInfo>& clothes);
    void HungItems(const List<ClothesInfo>& clothes);
};

} // namespace Script
