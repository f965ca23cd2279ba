#include "core/android/MobileListeners.h"

#include "audio/AudioInfoBase.h"

namespace Script {

void MusicFileListener::onFindMusic(const std::string& json) {
    const auto info = Make<AudioDetailInfo>();
    // A record's defaults describe the default track, which a found file is not.
    info->Name = info->Md5 = "";
    try {
        engine::ReadContext plain;
        engine::TypeOf<AudioDetailInfo>().Read(info.Get(), engine::Json::Parse(json), plain);
    } catch (const std::exception& error) {
        return engine::Log::Warning("A found music file is skipped: {}", error.what());
    }
    _found(info);
}

} // namespace Script
