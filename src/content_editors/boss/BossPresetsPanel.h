#pragma once

#include "editor/panels/EditCommonPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace Script {

/// The property panel of a boss with a player's picture: whose motion it has, what it fires, and its hit
/// points.
class BossPresetsPanel : public EditCommonPanel {
public:
    static void Describe(engine::Type<BossPresetsPanel>& type);
    List<ObjectType> GetObjectTypes() const override;
    void SetObjectData(Ptr<IPanelEditableObject> object) override;

protected:
    void OnInited() override;

private:
    /// A picture that unfolds the row of those that it can be swapped for.
    struct Choice {
        Ref<engine::Image> image;
        Ref<SceneObject> list;
        List<Ptr<engine::Sprite>> options;
        int index = -1;

        void Choose(int chosen);
    };

    void Build(Choice& choice, const char* name);
    void Save();

    Choice _boss, _bullet;
    Ref<engine::InputField> _hpInputField;
    int _hp = 1;
};

} // namespace Script
