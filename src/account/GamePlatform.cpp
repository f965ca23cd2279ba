/*
 * Sets the channel and, once the game has loaded, fetches two login page addresses from the web
 * server into GameConfigData. Init has to run first: it hooks up the fetch and fills the channel
 * that Channel returns.
 */
#include "account/GamePlatform.h"

#include "core/application/GameApplication.h"
#include "engine/http/Http.h"
#include "engine/text/Unicode.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/GameManager.h"

namespace Script {

namespace {

Task FetchLoginPages() {
    const auto transfer = engine::Http::Send({.url = GameConfigData::GetWebServer("/hm/web/login_url")});
    while (!transfer->IsDone()) co_await engine::NextFrame();
    if (!transfer->Response().IsSuccess()) co_return;
    const List<std::string> lines = engine::unicode::Split(transfer->Response().Text(), "\n");
    // The first two lines are the addresses, and further lines are ignored. A failed transfer or a
    // shorter answer leaves the configured ones as they were.
    if (lines.Count() >= 2) GameConfigData::SetThirdPartLoginUrl(lines[0], lines[1]);
}

} // namespace

ChannelData ChannelData::Parse(std::string_view text) {
    // "2:Name" splits into "2" and "Name", giving Id 2. The count is checked first because
    // parts[1] is read below.
    const List<std::string> parts = engine::unicode::Split(text, ":");
    if (parts.Count() < 2) engine::Fail("parse channel file error:no name");
    const std::optional<int> id = engine::unicode::ParseInt(parts[0]);
    if (!id) engine::Fail("parse channel file error:\"{}\" is no number", parts[0]);
    return {*id, parts[1]};
}

void GamePlatform::Init() {
    GameManager::GetInstance()->GameLoadedEvent += &OnGameLoaded;
    ParseChannel();
}

void GamePlatform::ParseChannel() { engine::RunState<ChannelData>() = {2, "Orbly"}; }

const ChannelData& GamePlatform::Channel() { return engine::RunState<ChannelData>(); }

void GamePlatform::OnGameLoaded() {
    GameApplication::Current().GetTaskExecutor()->StartTask(FetchLoginPages());
}

} // namespace Script
