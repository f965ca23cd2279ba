#pragma once

#include "core/stage/StageGizmosBase.h"

namespace engine {
class Material;
}

namespace ZemCore {

class CoreObject;

/// Records where an object has been, and draws that path. The first point only seeds the list.
class TrackRenderer : public engine::Component {
public:
    void StartTrack(Ptr<CoreObject> object) { _trackObject = std::move(object); }
    void StopTrack() { _trackObject = nullptr; }
    void Clear() { _trackList = {Vec3()}; }
    const List<Vec3>& GetTrackList() const { return _trackList; }
    void SetTrackList(List<Vec3> points) { _trackList = std::move(points); }
    /// Whether the path is drawn. It is recorded either way.
    void ShowPath(bool shown) { _pathShown = shown; }

protected:
    void OnCreated() override;
    void OnStep() override;
    void OnAfterCamera(engine::Camera& camera) override;

private:
    List<Vec3> _trackList;
    Ptr<engine::Material> _material;
    /// Empty unless recording.
    Ptr<CoreObject> _trackObject;
    bool _pathShown = true;
};

/// The path that the runner took in a test play.
class StageGizmosTrack : public StageGizmosBase {
public:
    std::string GetGizmosName() const override { return "Track"; }
    void AddGizmosRenderer(Ref<SceneObject> object) override;

    void StartTrack(Ptr<CoreObject> object) { _trackRenderer->StartTrack(std::move(object)); }
    void StopTrack() { _trackRenderer->StopTrack(); }
    void ClearTrack() { _trackRenderer->Clear(); }
    const List<Vec3>& GetTrackList() const { return _trackRenderer->GetTrackList(); }
    void SetTrack(List<Vec3> points) { _trackRenderer->SetTrackList(std::move(points)); }
    void ShowPath(bool shown) { _trackRenderer->ShowPath(shown); }

private:
    Ref<TrackRenderer> _trackRenderer;
};

} // namespace ZemCore
