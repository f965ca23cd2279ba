#pragma once

#include "core/ui/UIElementBase.h"
#include "core/ui/UILayer.h"

namespace engine {
class Canvas;
class CanvasScaler;
class EventSystem;
class Raycaster;
} // namespace engine

namespace ZemCore {

class ILoader;

/// The root of the UI: it loads elements by resource id into their layers and announces each with "ui_added".
class UICanvas : public GameApplicationModule {
public:
    /// Makes its own canvas or event system where it is given none.
    UICanvas(GameApplication* application, Ptr<GameApplicationModuleData> data, Ref<engine::Canvas> canvas,
             Ref<engine::EventSystem> eventSystem);

    /// With the id and the path of a layout that is missing or damaged.
    Event<int, const std::string&> UILoadFailedEvent;

    /// Starts loading the element. A request for an id that is already placed is dropped.
    void AddUI(int id);
    void AddUIList(const List<int>& ids);
    /// Places, initialises and indexes the element, if its layer exists.
    void AddElement(int id, Ref<UIElementBase> element);
    void SetUIVisible(bool visible, const List<int>& ids);

    template <class T = UIElementBase>
    Ref<T> GetUiElement(int id) const {
        return _elements.ValueOr(id).template As<T>();
    }
    /// A live view, in order of placing.
    auto GetUiList() const { return _elements.Values(); }
    Ptr<UILayer> GetLayer(int index) const { return _layers.ValueOr(index); }

    Ref<engine::Canvas> GetCanvas() const { return _canvas; }
    Ref<engine::EventSystem> GetEventSystem() const { return _eventSystem; }
    Ref<engine::Raycaster> GetGraphicRaycaster() const { return _raycaster; }
    Ref<engine::CanvasScaler> GetCanvasScaler() const { return _scaler; }
    const Ptr<UIEventCenter>& GetUiEventCenter() const { return _eventCenter; }

    /// Sets the reference resolution, of which the height decides the scale. A width of 0 changes nothing.
    void SetCanvasSize(Vec2 size);
    /// Pixels per UI unit.
    float GetUiScaleRatio() const;
    /// The point in the rectangle's own space, or in the canvas's.
    bool ScreenPointToUIPoint(Vec2 screenPoint, Vec2& uiPoint, Ref<engine::RectTransform> rect = {}) const;

    /// The graphics under a screen point, the topmost first.
    List<Ref<SceneObject>> GetHoverUiList(Vec2 screenPoint) const;
    /// For each of those, the nearest `T` on it or above it.
    template <class T>
    List<Ref<T>> GetHoverUiList(Vec2 screenPoint) const {
        List<Ref<T>> found;
        for (const Ref<SceneObject>& hit : GetHoverUiList(screenPoint))
            if (const Ref<T> component = hit->GetComponentInParent<T>()) found.push_back(component);
        return found;
    }
    template <class T>
    Ref<T> GetHoverUi(Vec2 screenPoint) const {
        const List<Ref<T>> found = GetHoverUiList<T>(screenPoint);
        return found.empty() ? Ref<T>() : found.front();
    }

private:
    void InitModule() override;
    void InitModuleProperties();
    void InitLayers();
    Task AddUiAsync(int id);
    void LoadUIComplete(ILoader& job);

    Ptr<UICanvasConfig> _config;
    Ref<engine::Canvas> _canvas;
    Ref<engine::CanvasScaler> _scaler;
    Ref<engine::Raycaster> _raycaster;
    Ref<engine::EventSystem> _eventSystem;
    Ptr<UIEventCenter> _eventCenter = Make<UIEventCenter>();
    Map<int, Ptr<UILayer>> _layers;
    Map<int, Ref<UIElementBase>> _elements;
};

} // namespace ZemCore
