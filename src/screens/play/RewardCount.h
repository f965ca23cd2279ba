#pragma once

#include "shell/ui/MainUI.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Script {

struct RewardData;

/// Counts the rewards picked up in this run, common and special ones apart.
class RewardCount : public MainUI {
public:
    Ref<engine::Text> RewardCountText, SpecialRewardCountText;
    Ref<engine::Image> commonRewardImage, specialrewardImage;
    /// Those that count as special beside the reward module's own.
    List<int> SpecialSrcIDList;

    static void Describe(engine::Type<RewardCount>& type);

protected:
    void OnInited() override;
    void OnEditState() override { SetVisible(false); }
    void OnPlayState() override { SetVisible(true); }

private:
    void OnGetReward(Ptr<RewardData> reward);
    void Reset();
    void Redraw();

    int _count = 0, _specialCount = 0;
};

} // namespace Script
