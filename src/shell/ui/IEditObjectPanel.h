#pragma once

#include "core/Prelude.h"
#include "objects/model/ObjectType.h"

namespace Script {

class IPanelEditableObject;

/// A panel that edits the properties of level objects.
class IEditObjectPanel {
public:
    virtual ~IEditObjectPanel() = default;

    /// The kinds of object that it is for.
    virtual List<ObjectType> GetObjectTypes() const = 0;
    virtual void Show(Ptr<IPanelEditableObject> object) = 0;
};

} // namespace Script
