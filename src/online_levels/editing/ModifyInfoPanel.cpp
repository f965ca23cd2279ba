/*
 * Lets the player change a level's description and thumbnail and passes both on through
 * ModifyCompleteEvent, without sending anything itself. Show fills the field and _imageData from
 * the level and the image cache, the picker may replace the image through SetImage, and OnCommit
 * checks the text, reports both and closes the dialog.
 */
#include "online_levels/editing/ModifyInfoPanel.h"

#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "net/resources/ResourceModule.h"
#include "online_levels/items/RemoteLevelListItemBase.h"
#include "shell/game/RestrictWordFilterModule.h"
#include "shell/ui/Alert.h"

namespace Script {

void ModifyInfoPanel::Describe(engine::Type<ModifyInfoPanel>& type) {
    using Self = ModifyInfoPanel;
    type.Field("ThumbImage", &Self::ThumbImage)
        .Field("IntroField", &Self::IntroField)
        .Field("ThumbBtn", &Self::ThumbBtn)
        .Field("HelpBtn", &Self::HelpBtn)
        .Field("HelpUi", &Self::HelpUi)
        .Field("CommitBtn", &Self::CommitBtn)
        .Field("CloseBtn", &Self::CloseBtn)
        .Field("SelectImage", &Self::SelectImage);
}

void ModifyInfoPanel::OnCreated() {
    ThumbBtn->onClick += {this, [this] { SelectImage->Show(); }};
    HelpBtn->onClick += {this, [this] { ShowPart(HelpUi, true); }};
    // The help view is itself a button, so a click on it closes it.
    HelpUi->onClick += {this, [this] { ShowPart(HelpUi, false); }};
    CommitBtn->onClick += {this, &ModifyInfoPanel::OnCommit};
    CloseBtn->onClick += {this, &ModifyInfoPanel::Hide};
    SelectImage->ConfirmSelectEvent = {this, [this](const Bytes& image) { SetImage(image); }};
}

void ModifyInfoPanel::Show(const RemoteLevelInfo& info) {
    Owner()->SetActive(true);
    ShowPart(HelpUi, false);
    IntroField->SetText(info.description);
    SetImage(ResourceModule::GetImageFromCache(RemoteLevelListItemBase::ThumbFileName(info)));
}

void ModifyInfoPanel::Hide() {
    SelectImage->Hide();
    Owner()->SetActive(false);
}

// _imageData keeps "no image" apart from an image, and the commit reports it that way. For
// display, no image becomes empty bytes, for which ShowThumbnail uses the default picture.
void ModifyInfoPanel::SetImage(std::optional<Bytes> image) {
    _imageData = std::move(image);
    ShowThumbnail(*ThumbImage, _imageData.value_or(Bytes()));
}

void ModifyInfoPanel::OnCommit() {
    const std::string description = engine::unicode::Trim(IntroField->GetText());
    // True means that the text is refused. The dialog then stays open with the text as typed, and
    // nothing is reported.
    if (RestrictWordFilterModule::Validate(description))
        return void(Alert::ShowWithKey("描述中含有敏感词汇", AlertShowType::OK_Cancel));
    ModifyCompleteEvent(description, _imageData);
    Hide();
}

} // namespace Script
