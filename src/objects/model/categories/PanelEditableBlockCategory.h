#pragma once

#include "objects/model/categories/ObjectCategoryBase.h"

namespace ZemCore {
class CoreEvent;
}

namespace Script {

/// Tells the editor's property panels which object, if any, is selected by itself.
class PanelEditableBlockCategory : public ObjectCategoryBase {
public:
    PanelEditableBlockCategory();

private:
    void OnObjectRemoved(Ptr<EditObject> object);
    void OnSelected(bool isSelect, Ptr<EditObject> object);
    void OnOperationState(const CoreEvent& event);
    void Announce(Ptr<EditObject> object);

    Ptr<EditObject> _currentObject;
};

} // namespace Script
