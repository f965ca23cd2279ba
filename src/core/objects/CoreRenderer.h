#pragma once

#include "core/Prelude.h"

namespace ZemCore {

class CoreObject;

/// A component on an object's content, through which a collider or renderer leads back to the object.
class CoreRenderer : public engine::Component {
public:
    virtual void Init(Ptr<CoreObject> object) { _coreObject = std::move(object); }
    const Ptr<CoreObject>& GetCoreObject() const { return _coreObject; }

protected:
    Ptr<CoreObject> _coreObject;
};

} // namespace ZemCore
