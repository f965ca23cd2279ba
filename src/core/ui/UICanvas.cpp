/*
 * Builds the UI root and brings elements from a resource id into their layers. InitModule secures
 * the canvas and its helper components, applies the configured size and then makes the layers.
 * AddUI starts a task that asks the loader for a layout, and LoadUIComplete turns the result into
 * a live element, which AddElement places and indexes. The id map guards against a second copy, so
 * it is checked both on request and on arrival.
 */
#include "core/ui/UICanvas.h"

#include "core/application/GameApplication.h"
#include "core/events/CoreEvents.h"
#include "core/resources/IResourceLoader.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace ZemCore {

UICanvas::UICanvas(GameApplication* application, Ptr<GameApplicationModuleData> data,
                   Ref<engine::Canvas> canvas, Ref<engine::EventSystem> eventSystem)
    : GameApplicationModule(application, data),
      _config(data.As<UICanvasConfig>()),
      _canvas(canvas),
      _eventSystem(eventSystem) {}

void UICanvas::InitModule() {
    if (!_canvas) _canvas = SceneObject::Create("GameCanvas")->AddComponent<engine::Canvas>();
    // The scaler has to exist before InitModuleProperties, which writes to it.
    _scaler = _canvas->Owner()->GetOrAddComponent<engine::CanvasScaler>();
    _raycaster = _canvas->Owner()->GetOrAddComponent<engine::Raycaster>();
    if (!_eventSystem)
        _eventSystem = SceneObject::Create("GameEventSystem")->AddComponent<engine::EventSystem>();
    InitModuleProperties();
    InitLayers();
}

void UICanvas::InitModuleProperties() {
    _scaler->match = 1;
    if (_config) SetCanvasSize(_config->CanvasSize);
}

void UICanvas::SetCanvasSize(Vec2 size) {
    if (size.x != 0) _scaler->referenceResolution = size;
    // Runs even when a width of 0 has left the reference resolution alone.
    _canvas->FitScreen();
}

void UICanvas::InitLayers() {
    if (!_config) return;
    // Layers are created from the lowest index up. The sort reorders the config's own list, and
    // the indexes must be unique, as they are the keys of the layer map.
    std::ranges::stable_sort(_config->UILayerDataList, {}, &UILayerData::Index);
    for (const UILayerData& data : _config->UILayerDataList) {
        if (_layers.Contains(data.Index)) return;
        _layers.Add(data.Index, Make<UILayer>(*this, data));
    }
}

void UICanvas::AddUI(int id) {
    // The map holds placed elements only, so a second request for an id that is still loading
    // passes here and is caught in LoadUIComplete.
    if (!GetUiElement(id)) _gameApplication->GetTaskExecutor()->StartTask(AddUiAsync(id));
}

void UICanvas::AddUIList(const List<int>& ids) {
    for (const int id : ids) AddUI(id);
}

Task UICanvas::AddUiAsync(int id) {
    // The id travels as the first loader parameter, because the completion handler receives
    // nothing but the job.
    _gameApplication->GetGameResourcesLoader()->LoadUISource(id, {this, &UICanvas::LoadUIComplete}, {id});
    co_await engine::EndOfFrame();
}

void UICanvas::LoadUIComplete(ILoader& job) {
    // The cast throws for any type but int, so it must match what AddUiAsync passes.
    const int id = std::any_cast<int>(job.LoaderParams()[0]);
    const Ref<SceneObject> loaded = job.GetLoadedResource().object;
    if (!loaded) {
        // Listeners hear of the failure before it is raised. The code below uses the object, so it
        // relies on Fail not returning.
        UILoadFailedEvent(id, job.SourcePath());
        engine::Fail("the layout \"{}\" could not be loaded", job.SourcePath());
    }
    // A built-in layout comes made already, since an element is made once; others come as templates.
    const bool isMade = !loaded->IsTemplate();
    // Two requests may have been under way at once.
    if (GetUiElement(id)) {
        // A made layout is already an instance and would remain as a duplicate; a template has not
        // been instantiated yet, so nothing needs removing.
        if (isMade) loaded->Destroy();
        return;
    }

    const Ref<SceneObject> made = isMade ? loaded : engine::Instantiate(loaded);
    const Ref<UIElementBase> element = made->GetComponent<UIElementBase>();
    if (!element) return;
    AddElement(id, element);
    // Sent after AddElement, so that a listener can already find an element with a valid layer by
    // its id.
    _eventCenter->DispatchEvent(UIAddedEvent(id, element));
}

void UICanvas::AddElement(int id, Ref<UIElementBase> element) {
    if (!element) return;
    const Ptr<UILayer> layer = GetLayer(element->GetLayerIndex());
    if (!layer) return;
    // The element joins its layer before Init, so OnInited runs with its parent set. It is indexed
    // last, so GetUiElement does not find a new id from within OnInited.
    layer->AddElement(element);
    element->Init(_eventCenter);
    _elements.Set(id, element);
}

void UICanvas::SetUIVisible(bool visible, const List<int>& ids) {
    for (const int id : ids)
        if (const Ref<UIElementBase> element = GetUiElement(id)) element->SetVisible(visible);
}

float UICanvas::GetUiScaleRatio() const { return _scaler->ScaleFor(engine::Display::Size()); }

bool UICanvas::ScreenPointToUIPoint(Vec2 screenPoint, Vec2& uiPoint, Ref<engine::RectTransform> rect) const {
    uiPoint = (rect ? *rect : _canvas->Rectangle()).ScreenToLocal(screenPoint);
    // A degenerate transform, such as one with a scale of zero, can yield infinite or NaN
    // coordinates. The result is then false, though uiPoint has been overwritten.
    return std::isfinite(uiPoint.x) && std::isfinite(uiPoint.y);
}

List<Ref<SceneObject>> UICanvas::GetHoverUiList(Vec2 screenPoint) const {
    List<Ref<SceneObject>> objects;
    for (const engine::RaycastHit& hit : _raycaster->Raycast(screenPoint)) objects.push_back(hit.object);
    return objects;
}

} // namespace ZemCore
