#include "editor/palette/MobileSourceListPanel.h"

#include "core/widgets/PageToggle.h"
#include "engine/ui/ScrollView.h"

namespace Script {

void MobileSourceListPanel::Describe(engine::Type<MobileSourceListPanel>& type) {
    type.Base<SourceList>()
        .Field("unfoldToggle", &MobileSourceListPanel::unfoldToggle)
        .Field("toggleListParent", &MobileSourceListPanel::toggleListParent)
        .Field("scrollRect", &MobileSourceListPanel::scrollRect);
}

void MobileSourceListPanel::OnInited() {
    SourceList::OnInited();
    unfoldToggle->onValueChanged += {this, &MobileSourceListPanel::OnFoldChanged};
    unfoldToggle->SetIsOn(false);
    OnFoldChanged(false);
}

void MobileSourceListPanel::OnEditState() {
    SourceList::OnEditState();
    unfoldToggle->SetIsOn(false);
}

void MobileSourceListPanel::OnPageClick(int id) {
    SourceList::OnPageClick(id);
    scrollRect->SetNormalizedPosition({});
    // The tabs cover a third of the stage, and a chosen page is the end of their use.
    unfoldToggle->SetIsOn(false);
}

} // namespace Script
