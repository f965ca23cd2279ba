/*
 * Registers the composite block panel with the type registry.
 */
#include "content_editors/composite/ZemBlockPanel.h"

void RegisterContentEditorsComposite(engine::TypeRegistry& types) { types.Add<Script::ZemBlockPanel>(); }
