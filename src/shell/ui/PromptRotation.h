#pragma once

#include "shell/ui/GameUIMono.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace ZemCore {
class TimerDelay;
}

namespace Script {

class LoadPrompt;

/// The busy spinner with its tips. While it shows, keys reach nobody. Until it has been loaded nothing is
/// shown.
class PromptRotation : public GameUIMono {
public:
    Ref<Script::LoadPrompt> LoadPrompt;
    List<Ptr<engine::Sprite>> SpriteList;
    Ref<engine::Image> Icon;

    static void Describe(engine::Type<PromptRotation>& type);

    static bool IsShow();
    static void Show();
    /// Runs the work once the spinner has had time to appear, unless it is hidden or given other work first.
    static void Show(Action<> delayExe);
    /// Hides again after that much game time, if it was not showing already.
    static void Show(float duration);
    static void Hide();
    /// In front of what has shown since it did, if it shows.
    static void ComeForward();
    /// Until it is hidden, nothing under it shows through its dim, if it shows, and so the scene is not
    /// drawn.
    static void HideWhatIsBehind();
    /// The scene is drawn again behind the dim, which still hides it: for the frames that make ready what the
    /// scene is to show when the spinner goes.
    static void DrawWhatIsBehind();
    /// What the back key does while the spinner shows: nothing unless a long wait offers a way out. Hiding
    /// forgets it.
    static void SetWayBack(Action<> back);
    /// True if there was a way back, which is then taken.
    static bool GoBack();

    int GetLayerIndex() const override { return UILayerIndex::kTop; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    Task RunDelayed(Action<> work);
    engine::Image& Dim();

    /// Its dim's own colour, while nothing shows through it.
    std::optional<Color> _dim;
    int _index = 0;
    float _currentTime = 0;
    bool _isShow = false;
    Ptr<TimerDelay> _delay;
    TaskHandle _pending;
    Action<> _back;
};

} // namespace Script
