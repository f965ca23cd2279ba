/*
 * Adds the shell's UI component types to the registry that the caller passes in. The types are
 * template arguments, so their headers are included here; a new component of this kind needs both
 * its include and a place in one of the lists.
 */
#include "shell/ui/Alert.h"
#include "shell/ui/AlertSave.h"
#include "shell/ui/AlertSetting.h"
#include "shell/ui/BackLayer.h"
#include "shell/ui/FrameAnimation.h"
#include "shell/ui/GameItemCount.h"
#include "shell/ui/HyperlinkText.h"
#include "shell/ui/Prompt.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/PromptWaiting.h"
#include "shell/ui/ReadyUI.h"
#include "shell/ui/Scrim.h"
#include "shell/ui/TouchEffect.h"
#include "shell/ui/UIBackgroundScaler.h"
#include "shell/ui/UText.h"

void RegisterShellUi(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<UText, HyperlinkText, FrameAnimation, SpriteFrameAnimation, UIBackgroundScaler>();
    types.Add<Alert, AlertSave, AlertSetting, Prompt, PromptRotation, PromptText, PromptWaiting>();
    types.Add<GameItemCount, GameItemItem, ReadyUI, TouchEffect, BackLayer, Scrim>();
}
