#pragma once

#include "engine/assets/Bundle.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace engine::test {

/// The gallery of all controls on a canvas that takes input.
class GalleryTest : public EngineTest {
protected:
    GalleryTest() {
        Localization::SetLanguage("en");
        canvas = Spawn(
            R"({"components": {"CanvasScaler": {}, "Canvas": {}, "Raycaster": {}, "EventSystem": {}}})");
        gallery = Instantiate(Resources().LoadTemplate("toolkit/gallery"), canvas);
        Frames(2);
    }

    template <class T>
    Ref<T> Get(std::string_view path) const {
        return Find(path)->GetComponent<T>();
    }
    /// A point of an object's rectangle, from (0, 0) at its lower left corner to (1, 1).
    Vec2 PointOf(std::string_view path, Vec2 place = Vec2(0.5f)) const {
        const Rect rect = Get<RectTransform>(path)->ScreenRect();
        return rect.Min() + rect.Size() * place;
    }

    Ref<SceneObject> canvas, gallery;
};

} // namespace engine::test
