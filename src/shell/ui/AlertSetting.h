#pragma once

#include "shell/ui/ChoiceAlert.h"

namespace engine {
class Text;
}

namespace Script {

class UText;

/// Asks whether to keep a setting, and closes by itself a second after its count has reached 0.
class AlertSetting : public ChoiceAlert {
public:
    Ref<UText> Message;
    Ref<engine::Text> timeText;

    static void Describe(engine::Type<AlertSetting>& type);
    static Ref<AlertSetting> GetInstance() { return SharedElement<AlertSetting>(); }

    /// Restarts a count that is running.
    void ShowWithKey(const std::string& key, Action<> okEvent, Action<> cancelEvent, Action<> autoCloseEvent,
                     int time);
    void SetTextKey(const std::string& key);
    void Close() override;

protected:
    void OnCreated() override;

private:
    void UpdateText();
    void UpdateTime();
    void OnAutoClose();

    Action<> _autoCloseAction;
    int _currentTime = 0;
};

} // namespace Script
