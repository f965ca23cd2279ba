#pragma once

#include "shell/ui/CommonPanel.h"
#include "shell/ui/IEditObjectPanel.h"

namespace Script {

class IPanelEditableData;

/// The base of the property panels. Whatever `_editData` holds when the panel hides goes back to the object.
class EditCommonPanel : public CommonPanel, public IEditObjectPanel {
public:
    using CommonPanel::Show;
    /// `SetObjectData` comes before `OnShow`.
    void Show(Ptr<IPanelEditableObject> object) override;
    /// An override calls this first, and then loads its controls from `_editData`.
    virtual void SetObjectData(Ptr<IPanelEditableObject> object);

protected:
    /// An override calls this first.
    void OnHide() override;

    Ptr<IPanelEditableObject> _editObject;
    /// Null means that nothing is to change.
    Ptr<IPanelEditableData> _editData;

private:
    std::string StoredRecord() const;

    std::string _recordAtOpening;
};

} // namespace Script
