/*
 * Shows a level's package size and image size beside the package limit, all in megabytes. Show
 * activates the object and refills the three texts, so one panel serves repeated checks; the
 * button hides it before ReturnEvent runs.
 */
#include "online_levels/upload/UploadValidatePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Script {

void UploadValidatePanel::Describe(engine::Type<UploadValidatePanel>& type) {
    using Self = UploadValidatePanel;
    type.Field("LimitSize", &Self::LimitSize)
        .Field("CurrentSize", &Self::CurrentSize)
        .Field("ImageSize", &Self::ImageSize)
        .Field("ReturnBtn", &Self::ReturnBtn);
}

void UploadValidatePanel::OnCreated() {
    ReturnBtn->onClick += {this, [this] {
                               Hide();
                               ReturnEvent();
                           }};
}

void UploadValidatePanel::Show(const LevelValidateResult& result) {
    const auto megabytes = [](std::int64_t bytes) {
        // A megabyte here is 2^20 bytes, so 1572864 bytes read as 1.50M.
        return fmt::format("{:.2f}M", static_cast<double>(bytes) / (1 << 20));
    };
    Owner()->SetActive(true);
    LimitSize->SetText(megabytes(LevelUploadValidator::MAX_SIZE));
    CurrentSize->SetText(megabytes(result.PackageSize));
    ImageSize->SetText(megabytes(result.ImageSize));
}

} // namespace Script
