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
    /// The lantern's Play is for the level to play next alone: an open level's card shows the quiet one
    /// in its place otherwise, and a locked level's the locked one, which says what the level needs.
    Ref<engine::Button> playObj, quietPlayObj, lockedPlayObj, imgThumbnailBtn;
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
    /// Whether its open level is the one to play next, which the map tells its cards after each refresh.
    void SetNext(bool isNext);
    /// The card takes no further press until `ResetPlay`. A locked card says what opens it.
    void PlayLevel();
    void ResetPlay() { _isAsking = false; }
    static void OnBuyConfirm(AlertCloseType closeType);

protected:
    void OnCreated() override;

private:
    Ptr<AdventureLevelData> _levelData;
    bool _isAsking = false;
    bool _isNext = true;
    int _rareTotalNum = 0;
};

} // namespace Script
