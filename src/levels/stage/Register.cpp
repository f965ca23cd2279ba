/*
 * Adds this folder's types to the registry; a new one needs its header above and its name below.
 */
#include "levels/stage/BackgroundController.h"
#include "levels/stage/BackgroundItem.h"
#include "levels/stage/CameraEffect.h"
#include "levels/stage/HelpView.h"

using namespace Script;

void RegisterLevelsStage(engine::TypeRegistry& types) {
    types.Add<BackgroundController, BackgroundItem, BackgroundFarItem, BackgroundBottomController>();
    types.Add<RandomStartAnimtion, CameraEffect, HelpView>();
}
