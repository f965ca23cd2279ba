#pragma once

#include "audio/AudioProcessor.h"
#include "core/stage/StageGizmosBase.h"

namespace Script {

class GLDraw;

/// Hands a level's beat taps to the music analyser, and shows them as upright lines.
class StageAudioProcessorGizmos : public StageGizmosBase {
public:
    std::string GetGizmosName() const override { return "AudioProcess"; }
    void AddGizmosRenderer(Ref<SceneObject> object) override;

    Ref<GLDraw> GetGLDrawer() const { return _glDrawer; }
    static AudioProcessor& GetAudioProcessor() { return AudioProcessor::Instance(); }
    AudioProcessor::TapList GetProcessList() const { return GetAudioProcessor().GetTapTimes(); }
    std::int64_t GetTapOffset() const { return GetAudioProcessor().GetOffset(); }
    /// Shifts the lines that are drawn from now on.
    void SetTapOffset(std::int64_t offset) { GetAudioProcessor().SetOffset(offset); }
    /// Shares the list with the analyser; no list leaves it without taps.
    void ProcessTrack(AudioProcessor::TapList processList);
    void DrawLines() { GetAudioProcessor().DrawTapLines(); }
    void ClearLines();
    void Clear() { ProcessTrack({}); }

private:
    Ref<GLDraw> _glDrawer;
};

/// A row of numbers, one for every ten columns, whose ends hop along with the camera.
class LevelTimeLengthRender : public engine::Component {
public:
    void Show();
    void Hide();

protected:
    void OnFrame() override;

private:
    void Place(const Ref<SceneObject>& label, int number);
    /// Keeps each number whole above the palette and between its ends; one that cannot be is not drawn.
    void StandClear();
    /// Screen pixels that the palette covers, or none while there is no palette.
    std::optional<Rect> PaletteRect();

    Ref<SceneObject> _palette;

    /// From left to right, counting up from `_firstNumber`.
    List<Ref<SceneObject>> _labels;
    int _firstNumber = 0;
    float _screenWidthInWorldSpace = 0;
};

class StageGizmosLevelTimeLength : public StageGizmosBase {
public:
    std::string GetGizmosName() const override { return "LevelLength"; }
    void AddGizmosRenderer(Ref<SceneObject> object) override;

    void Show() { _render->Show(); }
    void Hide() { _render->Hide(); }

protected:
    void OnSetVisible(bool visible) override { visible ? Show() : Hide(); }

private:
    Ref<LevelTimeLengthRender> _render;
};

/// Remembers which of a boss's key frames is selected. It draws nothing.
class StageBossPositionGizmos : public StageGizmosBase {
public:
    std::string GetGizmosName() const override { return "BossPosition"; }

    void SelectTrack(Ptr<Counted> keyFrame) { _drawFrame = std::move(keyFrame); }
    void CreateAll() { _drawFrame = nullptr; }

private:
    Ptr<Counted> _drawFrame;
};

} // namespace Script
