#pragma once

#include "editor/palette/SourceList.h"

namespace engine {
class ScrollView;
}

namespace Script {

/// The phone's palette, whose tabs fold away.
class MobileSourceListPanel : public SourceList {
public:
    Ref<PageToggle> unfoldToggle;
    Ref<SceneObject> toggleListParent;
    Ref<engine::ScrollView> scrollRect;

    static void Describe(engine::Type<MobileSourceListPanel>& type);

protected:
    void OnInited() override;
    /// Each stay in the editor starts with the pages folded.
    void OnEditState() override;
    void OnPageClick(int id) override;

private:
    void OnFoldChanged(bool on) { toggleListParent->SetActive(on); }
};

} // namespace Script
