/*
 * Exposes the button under its field name and makes its click hide the view.
 */
#include "levels/stage/HelpView.h"

#include "engine/ui/Button.h"

namespace Script {

void HelpView::Describe(engine::Type<HelpView>& type) { type.Field("CloseBtn", &HelpView::CloseBtn); }

void HelpView::OnCreated() { CloseBtn->onClick += {this, &HelpView::OnClose}; }

} // namespace Script
