#pragma once

#include "editor/palette/PCSourceScrollRectHandle.h"
#include "editor/palette/SourceList.h"

namespace engine {
class Button;
}

namespace Script {

/// The desktop's palette: of a height that the player sets, with a compact or a full row of tabs, a filter by
/// pick type and a menu on its entries.
class PCSourceListPanel : public SourceList {
public:
    Ref<engine::ScrollView> scrollRect;
    /// Entries in a row; 0 takes the grid's count.
    int maxRow = 0;
    /// The bars above and below the entries.
    Ref<engine::RectTransform> titelRectTransform, downRectTransform;
    Ref<engine::Button> sourceUp, sourceDown;
    Ref<SceneObject> ItemDrag, TopItemDrag;
    /// On for the compact row of tabs.
    Ref<PageToggle> modelToggle;
    /// The last one takes the filter away.
    List<Ref<PageToggle>> pickXToggles;
    Ref<engine::Toggle> pickShowToggle;

    static void Describe(engine::Type<PCSourceListPanel>& type);
    void ClosePickToggle();

protected:
    void OnInited() override;
    void InitHandle() override;
    void OnLogin() override;
    void CreateToggles() override;
    void UpdateOfficalStoreMaterials() override;
    void OnPageClick(int id) override;
    void OnAll() override;
    void OnSpecialClick() override;
    void OnDelete(Record record) override;
    int PoolGrowth() const override { return maxRow; }

private:
    void InitRows();
    void InitPickToggles();
    void OnModelChange(bool compact);
    void OnPickShow(bool on);
    void OnPickClick(int index);
    void OnRightClick(Entry entry);

    std::optional<PCSourceScrollRectHandle> _scrollHandle;
    Entry _rightClickItem;
};

} // namespace Script
