#pragma once

#include "shell/ui/Alert.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace Script {

struct AdventureLevelData;

/// One level's card on the adventure map.
class AdventureItem : public engine::Component {
public:
    /// A locked level shows a quiet Play in place of the lantern one; both say what the level needs.
    Ref<engine::Button> playObj, lockedPlayObj, imgThumbnailBtn;
    Ref<engine::Text> textLevelName, textGoldCoin, needRewardText, textProcess, coinText;
    List<Ref<engine::Image>> imagesRewards;
    Ref<engine::Slider> sliderProcess;
    Ref<SceneObject> passObj, lockObj;
    Event<Ref<AdventureItem>> PlayAdventureLevelEvent;

    static void Describe(engine::Type<AdventureItem>& type);

    /// Hides the card if there is no row. Opens the level if the player holds enough rare items.
    void SetData(Ptr<AdventureLevelData> data, int rareTotalNum, int curCoin);
    Ptr<AdventureLevelData> GetData() const { return _levelData; }
    void SetEnble(bool open);
    /// The card takes no further press until `ResetPlay`. A locked card says what opens it.
    void PlayLevel();
    void ResetPlay() { _isAsking = false; }
    static void OnBuyConfirm(AlertCloseType closeType);

protected:
    void OnCreated() override;

private:
    Ptr<AdventureLevelData> _levelData;
    bool _isAsking = false;
    int _rareTotalNum = 0;
};

} // namespace Script
