#pragma once

#include "levels/RemoteLevelInfo.h"
#include "online_levels/editing/SelectLocalLevelImage.h"

namespace Script {

/// Edits the description and the thumbnail of an uploaded level.
class ModifyInfoPanel : public engine::Component {
public:
    Ref<engine::Image> ThumbImage;
    Ref<engine::InputField> IntroField;
    Ref<engine::Button> ThumbBtn, HelpBtn, HelpUi, CommitBtn, CloseBtn;
    Ref<SelectLocalLevelImage> SelectImage;
    /// With the trimmed description, and the thumbnail if there is one.
    Action<const std::string&, const std::optional<Bytes>&> ModifyCompleteEvent;

    static void Describe(engine::Type<ModifyInfoPanel>& type);
    void Show(const RemoteLevelInfo& info);
    void Hide();

protected:
    void OnCreated() override;

private:
    void SetImage(std::optional<Bytes> image);
    void OnCommit();

    std::optional<Bytes> _imageData;
};

} // namespace Script
