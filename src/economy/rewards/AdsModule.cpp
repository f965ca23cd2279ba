/*
 * Listens for replies to the Ads command and turns a successful one into a reward event on the UI
 * canvas, while a failed one becomes an alert.
 */
#include "economy/rewards/AdsModule.h"

#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "net/messages/RewardMessages.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetResponseHandler.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/AdConfigData.h"
#include "shell/config/tables/ShareConfigData.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/ui/Alert.h"

namespace Script {

void AdsModule::OnInited() {
    const auto handler = Make<NetResponseHandler<AdsCallbackMessage>>(CmdId::Ads);
    handler->OnSuccessEvent += {this, &AdsModule::OnReward};
    // The message text is ignored; the code alone picks the alert's key.
    handler->OnErrorEvent += [](int code, const std::string&) {
        Alert::ShowWithKey(NetError::GetErrorMessageKey(code), AlertShowType::OK_Cancel);
    };
}

void AdsModule::OnReward(const Ptr<AdsCallbackMessage>& reply) {
    const Ptr<AdCofigItem> advert = DataConfigManager::GetInstance()->GetAdsCofigData()->GetData(reply->id);
    // An id with no row in the advert table ends here, with no event.
    if (!advert) return;
    const ShareEventData reward{engine::unicode::ParseInt(advert->type).value(), Make<ShareData>()};
    // The type comes from the table but the amount from the reply; const fixes the pointer, not
    // the data behind it.
    reward.ShareData->RewardAmount1 = reply->point;
    _gameApplication->AppUiCanvas()->GetUiEventCenter()->DispatchEvent(
        ShareEvent(ShareEvent::RewardEvent, reward, ""));
}

} // namespace Script
