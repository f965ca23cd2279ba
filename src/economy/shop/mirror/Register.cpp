/*
 * Makes the mirror's components known to the engine's type registry.
 */
#include "economy/shop/mirror/ChangeClothesTest.h"
#include "economy/shop/mirror/ModelDrag.h"

void RegisterEconomyShopMirror(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<ModelDrag, MirrorImage, ChangeClothesTest>();
}
