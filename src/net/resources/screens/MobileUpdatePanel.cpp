/*
 * Takes the offer of a newer program from its description to the installer. Open shows the panel
 * and starts a task that fetches a JSON description; its name and size are kept for the download,
 * and its texts fill the prompt. The download button swaps the prompt for the progress bar and
 * starts a second task, which stores the package in the cache directory, checks its size and hands
 * it to the installer. While that transfer runs, _request is set and OnStep copies its progress to
 * the bar. A failed download leads back to the prompt, where the button can start another attempt.
 */
#include "net/resources/screens/MobileUpdatePanel.h"

#include "core/android/MobileUtils.h"
#include "core/application/GameApplication.h"
#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/resources/Fetch.h"
#include "net/resources/LoadingManagerBase.h"
#include "shell/config/GameConfigData.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

using engine::Json, engine::Localization, engine::Log;

constexpr const char* kDefaultDetail = "亲爱的玩家：\n经过日以继夜的努力，新的版本已经为你准备好啦，请点击下"
                                       "方的“省流量更新”按键，马上体验新版本吧。";

} // namespace

void MobileUpdatePanel::Describe(engine::Type<MobileUpdatePanel>& type) {
    type.Field("cancelBtn", &MobileUpdatePanel::cancelBtn)
        .Field("downBtn", &MobileUpdatePanel::downBtn)
        .Field("titleText", &MobileUpdatePanel::titleText)
        .Field("contextText", &MobileUpdatePanel::contextText)
        .Field("downPromptText", &MobileUpdatePanel::downPromptText)
        .Field("promptObj", &MobileUpdatePanel::promptObj)
        .Field("downObj", &MobileUpdatePanel::downObj)
        .Field("scheduleBar", &MobileUpdatePanel::scheduleBar)
        .Field("downText", &MobileUpdatePanel::downText);
}

void MobileUpdatePanel::OnCreated() {
    cancelBtn->onClick += {this, &MobileUpdatePanel::OnCancel};
    downBtn->onClick += {this, &MobileUpdatePanel::UpdateApk};
}

void MobileUpdatePanel::OnStep() {
    // _request is set only while DownloadPackage waits for its transfer, so at other times the bar
    // is left alone.
    if (_request) UpdateScheduleBar(_request->Progress());
}

void MobileUpdatePanel::Open() {
    Owner()->SetActive(true);
    PromptNewVersion();
}

// A hidden panel can run no task of its own.
void MobileUpdatePanel::PromptNewVersion() {
    GameApplication::Current().GetTaskExecutor()->StartTask(FetchDescription());
}

Task MobileUpdatePanel::FetchDescription() {
    const auto request = Fetch(GameConfigData::GetPackageVersionFolder(kPhonePlatform, "info"));
    co_await Arrival(request);
    if (!request->Response().IsSuccess())
        co_return Log::Error("request version info error:{}", FailureText(request->Response()));
    try {
        // ShowOffer runs inside the try as well, so an engine::Error from a missing or ill-typed
        // value is logged too.
        ShowOffer(Json::Parse(request->Response().Text()));
    } catch (const engine::Error& error) {
        Log::Error("parse remote info error:{}", error.what());
    }
}

void MobileUpdatePanel::ShowOffer(const Json& description) {
    const Json &sizeValue = description["size"], &title = description["title"],
               &detail = description["detail"];
    // The size may be a JSON string or a bare number. Dump would keep the quotes of a string,
    // hence the two ways to get the digits.
    const std::optional<int> size =
        engine::unicode::ParseInt(sizeValue.IsString() ? sizeValue.AsString() : sizeValue.Dump());
    if (!size) engine::Fail("the size is not a 32-bit integer");
    // Stored only once the size has parsed, so a bad size leaves the earlier name and size as they
    // were.
    _packageName = description["name"].AsString();
    _packageSize = *size;

    // The cast comes before the divisions so that the fraction survives: 1572864 bytes give 1.5,
    // where integer division would give 1.
    const std::string megabytes = engine::unicode::FormatFixed(static_cast<float>(*size) / 1024 / 1024, 1);
    SetText(title.IsNull() ? "" : title.AsString(),
            detail.IsNull() ? Localization::Translate(kDefaultDetail) : detail.AsString(),
            Localization::Translate("省流量更新({size})M", {"size", megabytes}));
}

void MobileUpdatePanel::SetText(const std::string& title, const std::string& context,
                                const std::string& downPrompt) {
    titleText->SetText(title);
    contextText->SetText(context);
    downPromptText->SetText(downPrompt);
    ShowDownloading(false);
}

void MobileUpdatePanel::UpdateScheduleBar(float progress) {
    scheduleBar->SetValue(progress);
    downText->SetText(fmt::format("{}%", engine::RoundToInt(progress * 100)));
}

void MobileUpdatePanel::UpdateApk() {
    // Reset before the bar is shown, or a second attempt would open with the progress of the
    // first.
    UpdateScheduleBar(0);
    ShowDownloading(true);
    StartTask(DownloadPackage());
}

Task MobileUpdatePanel::DownloadPackage() {
    // Only the part after the last slash or backslash names the local file: "a/b.apk" becomes
    // "b.apk". Without a separator, npos + 1 wraps to 0 and the whole name is kept. The URL below
    // still uses the full name.
    const std::optional<engine::Path> file = engine::Files::Confine(
        engine::Platform::CacheRoot(), _packageName.substr(_packageName.find_last_of("/\\") + 1));
    if (!file) co_return ShowFailure();

    _request = FetchInto(GameConfigData::GetPackageUrl(kPhonePlatform, _packageName), *file);
    co_await Arrival(_request);
    // Cleared before the result is examined, so OnStep stops driving the bar on every path below.
    // The local pointer keeps the transfer alive while its response is read.
    const auto request = std::exchange(_request, nullptr);
    if (!request->Response().IsSuccess()) co_return ShowFailure();

    std::error_code unread;
    // std::cmp_equal compares the unsigned file size with the signed int by value, so a negative
    // size matches no file. A file that cannot be measured sets unread and counts as a mismatch.
    if (std::cmp_equal(file_size(*file, unread), _packageSize) && !unread) {
        UpdateScheduleBar(1);
        co_await engine::Seconds(0.5f);
        // The installer checks the publisher's signature, so a package that it does not take is unverified.
        if (MobileUtils::Install(*file) >= 0) co_return engine::Engine::Quit();
    }
    std::error_code ignored;
    // Reached after a wrong size or a negative result from the installer. An error in the removal
    // changes nothing for the player, who sees the failure text either way.
    remove(*file, ignored);
    ShowFailure();
}

void MobileUpdatePanel::OnCancel() {
    Close();
    CancelEvent();
}

void MobileUpdatePanel::ShowDownloading(bool downloading) {
    promptObj->SetActive(!downloading);
    downObj->SetActive(downloading);
}

void MobileUpdatePanel::ShowFailure() {
    ShowTerm(*contextText, "update_failed");
    ShowDownloading(false);
}

} // namespace Script
