/*
 * Merges the assigned parts into one model's skin on creation, handing them to ChangeClothes in a
 * single call.
 */
#include "economy/shop/mirror/ChangeClothesTest.h"

#include "objects/logic/player/ChangeClothes.h"

namespace Script {

void ChangeClothesTest::Describe(engine::Type<ChangeClothesTest>& type) {
    type.Field("clothes", &ChangeClothesTest::clothes).Field("parts", &ChangeClothesTest::parts);
}

void ChangeClothesTest::OnCreated() {
    List<ChangeClothes::ClothesInfo> merged;
    // Unassigned entries are left out of the merge.
    for (const Ref<SceneObject>& part : parts)
        if (part) merged.push_back({.isCombine = true, .go = part});
    clothes->SetClothes(merged);
}

} // namespace Script
