#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {

class Bundle;
class SceneObject;

/// Reads authored content, whose references lead into one bundle and the built-in resources.
class ContentContext : public ReadContext {
public:
    explicit ContentContext(Bundle* bundle = nullptr) : _bundle(bundle) {}

    bool IsContent() const override { return true; }
    Ptr<Counted> FindAsset(std::string_view kind, std::string_view name) override;
    /// Outside a template, a path is the name of a template, with or without "@".
    Tracked* FindInScene(std::string_view path, bool (*accepts)(Tracked*)) override;
    std::pair<Tracked*, const MethodInfo*> FindMethod(std::string_view call) override;

protected:
    static Tracked& Pick(SceneObject& node, bool (*accepts)(Tracked*));

private:
    Bundle& HolderOf(std::string_view kind, std::string_view name) const;

    Bundle* _bundle;
};

} // namespace engine
