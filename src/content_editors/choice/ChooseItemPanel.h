#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "objects/logic/ChooseItemEvents.h"
#include "shell/ui/CommonPanel.h"

namespace Script {

/// One entry of the `ChooseItemPanel`.
class ChooseItemGrid : public engine::Component {
public:
    Ref<engine::Button> btn;
    Ref<engine::Image> icon;
    /// Shown while it is chosen.
    Ref<SceneObject> maskGo;
    int itemId = -1;

    static void Describe(engine::Type<ChooseItemGrid>& type);
    void Init(const EventChooseItemOpenGUI::Item& item);
};

/// Answers an `EventChooseItemOpenGUI`: the player picks some of a list of icons.
class ChooseItemPanel : public CommonPanel {
public:
    Ref<engine::Text> title, itemName, itemDesc;
    Ref<engine::Button> okBtn;
    Ref<ChooseItemGrid> itemTemplate;

    static void Describe(engine::Type<ChooseItemPanel>& type);

protected:
    void OnInited() override;
    void OnShow() override;

private:
    using Item = EventChooseItemOpenGUI::Item;

    void OnOpenRequest(const CoreEvent& event);
    const Item* ItemWithId(int id) const;
    void OnGridClick(int id);
    void OnOkBtnClick();
    /// Marks what is chosen, and describes that item.
    void Refresh(const Item* described);

    EventChooseItemOpenGUI::ChooseData _data;
    List<Ref<ChooseItemGrid>> _grids;
    /// In the order of choosing.
    List<int> _choose;
};

} // namespace Script
