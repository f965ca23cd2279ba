#pragma once

#include "core/Prelude.h"
#include "core/application/ITaskExecutor.h"

namespace engine {
class HttpTransfer;
}

namespace Script {

/// Fetches one package and hands its bytes to the subclass. A failed request ends in silence.
class LoadingLoader : public Counted {
public:
    void Load(const std::string& address);
    /// On the calling thread. Throws for a damaged package.
    static void UnPack(const std::string& source, const std::string& destination);
    static std::string GetTempPackPath(std::string_view fileName);

protected:
    explicit LoadingLoader(Link<ITaskExecutor> executor) : _coroutineExecutor(std::move(executor)) {}

    virtual void LoadPackageComplete(const Bytes& /*bytes*/) {}
    void Receive(Ptr<engine::HttpTransfer> request);
    /// Extracts a package into the data root by way of a temporary file, which stays if that throws.
    static void Install(std::string_view fileName, const Bytes& bytes);

private:
    Task AwaitPackage(Ptr<engine::HttpTransfer> request);

    Link<ITaskExecutor> _coroutineExecutor;
};

/// Unpacks one built-in zip into the data root.
class LocalLoader : public LoadingLoader {
public:
    explicit LocalLoader(Link<ITaskExecutor> executor) : LoadingLoader(std::move(executor)) {}

    /// Once the zip has been read, whether or not it could be extracted.
    Event<> LoadLocalComplete;

    void Load();
    static std::string GetSourceFileName();

protected:
    void LoadPackageComplete(const Bytes& bytes) override;
};

/// Unpacks a list of remote zips into the data root, one at a time. The first failure ends it in silence.
class RemoteLoader : public LoadingLoader {
public:
    RemoteLoader(std::string remoteUrl, Link<ITaskExecutor> executor);

    Event<> LoadCompleteEvent;

    void Load(List<std::string> packageNames);
    /// Raises the event and drops its listeners.
    void LoadComplete();

protected:
    void LoadPackageComplete(const Bytes& bytes) override;

private:
    std::string _remoteUrl;
    List<std::string> _resList;
    std::string _current;
};

} // namespace Script
