#pragma once

#include "core/Prelude.h"
#include "engine/http/Http.h"

namespace Script {

/// Starts a GET. As in a browser, a backslash in the address counts as a slash.
Ptr<engine::HttpTransfer> Fetch(std::string_view address, float timeout = 0);
/// The same, with the body written into the file as it comes: see `engine::HttpRequest::saveTo`.
Ptr<engine::HttpTransfer> FetchInto(std::string_view address, std::filesystem::path file);
/// The same for a file that ships with the program, saved into `saveTo` if one is given.
Ptr<engine::HttpTransfer> FetchBuiltIn(std::string_view name, std::filesystem::path saveTo = {});

/// What a task awaits for the end of a transfer.
engine::Wait Arrival(Ptr<engine::HttpTransfer> transfer);
/// Why a request failed; empty if it did not.
std::string FailureText(const engine::HttpResponse& response);

} // namespace Script
