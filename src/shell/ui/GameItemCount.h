#pragma once

#include "shell/ui/MainUI.h"

namespace engine {
class Text;
}

namespace Script {

/// The counter's entry for one kind of item.
class GameItemItem : public engine::Component {
public:
    /// May be empty.
    Ref<engine::Text> Count;
    int Id = 0;

    static void Describe(engine::Type<GameItemItem>& type);

    void SetCount(int count);
    void SetVisible(bool visible) { Owner()->SetActive(visible); }
};

/// Shows what the runner holds, in a level of the mode Free.
class GameItemCount : public MainUI {
public:
    List<Ref<GameItemItem>> KeyItems;
    Ref<SceneObject> Box;

    static void Describe(engine::Type<GameItemCount>& type);

    /// An entry shows while its count is above 0.
    void ShowCount(int itemId, int count);
    void OnClear();
    void OnShowTip();

protected:
    void OnInited() override;
    void OnEditState() override { SetVisible(false); }
    void OnPlayState() override;
};

} // namespace Script
