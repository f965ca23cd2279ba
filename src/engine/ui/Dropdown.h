#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Text;

/// Picks one of a list of texts. An option that is a known term is shown translated.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Event<int> onValueChanged;
    Ref<Text> caption;
    /// The hidden pattern of the open list: a scroll view whose content holds one `Toggle` with its labels.
    Ref<SceneObject> listTemplate;

    static void Describe(Type<Dropdown>& type);

    int Value() const { return _value; }
    void SetValue(int index) { Set(index, true); }
    void SetValueSilently(int index) { Set(index, false); }
    const List<std::string>& Options() const { return _options; }
    /// Silently moves the value into the new list.
    void SetOptions(List<std::string> options);
    void AddOption(std::string option);
    void ClearOptions() { SetOptions({}); }

    void Open();
    void Close();
    bool IsOpen() const { return static_cast<bool>(_popup); }
    /// Closes the list that is open, if any, and says whether there was one.
    static bool CloseOpenList();
    /// The frame in which a list last closed, so that the key which closed it is not taken for another use.
    static int LastClosedFrame();

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(int index, bool report);
    void ShowCaption();
    void FillList(SceneObject& list);
    void PlaceList(RectTransform& list, RectTransform& screen) const;

    List<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _popup;
};

} // namespace engine
