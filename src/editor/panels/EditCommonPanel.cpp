/*
 * Carries an object's editable data through a panel's opening and hiding, and marks the level as
 * modified only if the object's stored record changed.
 */
#include "editor/panels/EditCommonPanel.h"

#include "editor/state/EditAction.h"
#include "objects/model/EditObject.h"

namespace Script {

void EditCommonPanel::Show(Ptr<IPanelEditableObject> object) {
    SetObjectData(std::move(object));
    CommonPanel::Show();
}

void EditCommonPanel::SetObjectData(Ptr<IPanelEditableObject> object) {
    _editObject = std::move(object);
    // Taken before any edit, as the baseline for `OnHide`; the object must not be null.
    _recordAtOpening = StoredRecord();
    _editData = _editObject->GetEditData();
}

void EditCommonPanel::OnHide() {
    if (!_editObject) return;
    _editObject->EditComplete(_editData);
    if (StoredRecord() != _recordAtOpening) EditAction::SetIsLevelModified(true);
}

std::string EditCommonPanel::StoredRecord() const { return _editObject.Cast<CoreObject>()->GetDataString(); }

} // namespace Script
