/*
 * Asks for consent to music uploads and keeps the answer in a locally stored record. Both buttons
 * lead to Answer, which saves the choice, runs agreeAction on consent and then hides the panel;
 * GetIsAgree reads the same record back.
 */
#include "online_levels/upload/UserAgreementPanel.h"

#include "engine/ui/Button.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/UsedOneTimeData.h"

namespace Script {
namespace {

constexpr std::string_view kRecord = "used_one_time_data";

Ptr<UsedOneTimeData> ReadRecord() {
    return LocalStorageManager::GetInstance()->GetUserData<UsedOneTimeData>(kRecord);
}

} // namespace

void UserAgreementPanel::Describe(engine::Type<UserAgreementPanel>& type) {
    type.Base<CommonPanel>()
        .Field("agreeBtn", &UserAgreementPanel::agreeBtn)
        .Field("refuseBtn", &UserAgreementPanel::refuseBtn);
}

bool UserAgreementPanel::GetIsAgree() { return ReadRecord()->IsMusicUploadAgree; }

void UserAgreementPanel::OnInited() {
    CommonPanel::OnInited();
    agreeBtn->onClick += {this, [this] { Answer(true); }};
    refuseBtn->onClick += {this, [this] { Answer(false); }};
}

void UserAgreementPanel::Answer(bool agrees) {
    const Ptr<UsedOneTimeData> record = ReadRecord();
    record->IsMusicUploadAgree = agrees;
    LocalStorageManager::GetInstance()->SaveUserData(kRecord, record);
    // This must come before Hide, since OnHide empties agreeAction. A refusal drops it unrun.
    if (agrees) agreeAction();
    Hide();
}

} // namespace Script
