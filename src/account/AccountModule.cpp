/*
 * Connects the account to the network and answers for its profile. Once made, the module receives
 * login replies as a handler, and failed sends and finished commands as events. Getters return a
 * neutral value without a login or a role. Setters need only a role, change it first and then send
 * the old and new value to the UI.
 */
#include "account/AccountModule.h"

#include "core/android/MobileUtils.h"
#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "net/messages/PlayerMessages.h"
#include "net/protocol/NetResponseHandler.h"
#include "shell/game/events/AccountEvents.h"

namespace Script {

namespace {
void Announce(const CoreEvent& event) {
    GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->DispatchEvent(event);
}
} // namespace

void AccountModule::OnMade() {
    Make<NetResponseHandler<ProducerLevelDataCallbackMessage>>(CmdId::ProducerLevel)->OnSuccessEvent +=
        {this, [this](Ptr<ProducerLevelDataCallbackMessage> reply) { OnProducerLevelSuccess(reply); }};

    NetManager& net = *NetManager::GetInstance();
    net.RegisterHandler(this);
    net.NetworkSendErrorEvent += {this, &AccountModule::OnLoginSendError};
    net.CommandDoneEvent += {this, &AccountModule::OnCommandDone};
}

std::string AccountModule::GetNickName() const {
    if (!HasLogin) return "";
    // With `Index` 1042 and an empty nickname this gives "1042"; an account without a role is
    // named the same way.
    return Role() && !Role()->nickName.empty() ? std::string(Role()->nickName) : std::to_string(GetIndex());
}

std::string AccountModule::GetSignature() const {
    return HasLogin && Role() ? std::string(Role()->desc) : "";
}

int AccountModule::GetBoard() const { return HasLogin && Role() ? Role()->board : 0; }

int AccountModule::GetWornRole() const {
    return HasLogin && Role() ? Role()->GetRoleImg() : Net::RoleData::kDefaultRole;
}

DeviceInfo AccountModule::GetDeviceInformation() {
    const std::string brand = MobileUtils::GetBrand(), model = MobileUtils::GetModel();
    const std::string id = MobileUtils::GetAndroidID();
    return {.platform = "android",
            .information =
                fmt::format("device info:device brand:{} device model:{} device ID:{}", brand, model, id),
            .country = MobileUtils::GetCountryCode(),
            .device = brand + " " + model,
            .deviceId = id};
}

void AccountModule::SetLevel(int level) {
    if (!Role()) return;
    // The role already holds the new level when the event goes out, so a listener that reads it
    // agrees with the event. Going from 4 to 5 announces both; setting 5 again announces nothing.
    if (const int old = std::exchange(Role()->level, level); old != level)
        Announce(LevelUpEvent(LevelUpEvent::Show, {LevelUpType::None, old, level}));
}

void AccountModule::SetExp(int exp) {
    if (!Role()) return;
    if (const int old = std::exchange(Role()->exp, exp); old != exp)
        Announce(AttrChangedEvent(AttrType::Exp, old, exp));
}

void AccountModule::ChangeExp(int exp) {
    // Added in 64 bits, since overflow of an `int` sum is undefined.
    if (Role()) SetExp(static_cast<int>(std::int64_t{Role()->exp} + exp));
}

} // namespace Script
