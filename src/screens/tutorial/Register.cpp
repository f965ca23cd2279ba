/*
 * Adds the lesson panel to the type registry.
 */
#include "screens/tutorial/TutorialPanel.h"

void RegisterScreensTutorial(engine::TypeRegistry& types) { types.Add<Script::TutorialPanel>(); }
