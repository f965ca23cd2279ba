#include "engine/ui/Ui.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"

namespace engine {

void Ui::ProcessInput() {
    if (const Ref<EventSystem> system = EventSystem::Current()) system->Process();
}

const DrawList& Ui::Build() {
    const List<Ref<Canvas>> canvases = Canvas::All();
    for (const Ref<Canvas>& canvas : canvases) canvas->FitScreen();
    Layout::Flush();

    Painter& painter = RunState<Painter>();
    if (canvases.empty()) return painter.Paint(canvases);
    const int generation = GlyphAtlas::Generation();
    const DrawList& list = painter.Paint(canvases);
    // An atlas that started afresh on the way has lost the glyphs that were painted first.
    return generation == GlyphAtlas::Generation() ? list : painter.Paint(canvases);
}

} // namespace engine
