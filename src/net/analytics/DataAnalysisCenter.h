#pragma once

#include "core/events/CoreEvent.h"

namespace Script {

class LoadingManagerBase;
struct AnalysisMsg;

/// The steps of start-up that are reported.
enum class AnalysisType {
    Startup,
    ResDownLoadShow,
    ResDownLoadStart,
    ResDownLoadComplete,
    ResUnpackComplete,
    GameInited
};

/// Reports how far start-up gets on a phone, which menu buttons an account uses, and what is done with
/// levels. Nothing in the game depends on whether a report arrives.
class DataAnalysisCenter : public Counted {
public:
    /// Null before start-up has made it.
    static DataAnalysisCenter* Instance();

    /// Once the modules exist.
    void Init();
    /// Follows the loader's download and unpacking, if it is one that has them.
    void SetLoader(const Ptr<LoadingManagerBase>& loader);
    void OnShowDownLoadRes() { SendStartup(AnalysisType::ResDownLoadShow); }
    /// Waits up to a second for the report to be written, and tells whether it was.
    bool SendMainPanelClick(int step);
    /// An empty id stands for the current level's.
    void SendDataAnalysis(std::string_view operation, std::string gameId);

protected:
    void OnMade() override;

private:
    void SendStartup(AnalysisType step);
    void OnMainPanelClick(const CoreEvent& event);
    static bool Send(AnalysisMsg message);

    List<AnalysisType> _sentSteps;
};

} // namespace Script
