#pragma once

#include "shell/ui/CommonPanel.h"

#include <typeindex>

namespace Script {

/// Knows the first panel of each class, and the stack of those that are shown.
class EditorPanelController : public Counted, public IEditorKeyboardEventHandler {
public:
    void Init(const UICanvas& canvas);

    /// Both look for exactly `T`, and give an empty handle until it has been loaded.
    template <class T>
    Ref<T> GetPanel() const {
        return _commonPanels.ValueOr(typeid(T)).template As<T>();
    }
    /// Shows the panel in front of the others.
    template <class T>
    Ref<T> ShowPanel() {
        return ShowPanel(typeid(T)).template As<T>();
    }
    bool HasPanelShown() const { return !_showList.empty(); }
    int ShownCount() const { return _showList.Count(); }
    /// Of the shown panels, those that the player had seen when `frame` began.
    int SeenCount(int frame) const;
    /// Whether what showed itself in `shownFrame` had been drawn when `frame` began. What shows in a frame is
    /// drawn at its end, so a key pressed in that frame is meant for what lay in front before.
    static bool IsSeenIn(int shownFrame, int frame) { return shownFrame < frame; }
    /// The shown panel in front that the player has seen: the one on the highest layer, and of those the one
    /// drawn in front. A panel shown in this frame has not been drawn yet (a death's card, an answer's
    /// screen), so a key pressed now is meant for what lies behind it.
    Ref<CommonPanel> TopPanel() const;

    /// While any panel is seen, the top one gets the key and uses it up.
    bool OnKeyDown(const std::string& key) override;
    bool OnKeyUp(const std::string& key) override;

private:
    Ref<CommonPanel> ShowPanel(std::type_index type);
    void Register(Ref<UIElementBase> element);
    void OnUIAdded(const CoreEvent& event);
    void OnShow(const CoreEvent& event);
    void OnHide(const CoreEvent& event);
    bool IsSeen(const CommonPanel& panel, int frame) const;

    Map<std::type_index, Ref<CommonPanel>> _commonPanels;
    List<Ref<CommonPanel>> _showList;
    /// The frame in which each panel of the list was last shown.
    Map<const CommonPanel*, int> _shownFrames;
};

} // namespace Script
