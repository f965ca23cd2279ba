#pragma once

#include "core/Prelude.h"

namespace Script {

class ChangeClothes;

/// For trying clothing art by hand: a model that wears the given parts, merged into its skin, as soon as it
/// is made. No screen of the game uses it.
class ChangeClothesTest : public engine::Component {
public:
    Ref<ChangeClothes> clothes;
    List<Ref<SceneObject>> parts;

    static void Describe(engine::Type<ChangeClothesTest>& type);

protected:
    void OnCreated() override;
};

} // namespace Script
