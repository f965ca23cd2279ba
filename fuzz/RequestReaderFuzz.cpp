// Raw bytes as a connection to the local server delivers them: whatever arrives, the reader takes the request
// apart or refuses it, never holds more than its limits allow, and a form it reads lies within the body.

#include "QuietLog.h"
#include "engine/base/SanitizerOptions.h"
#include "local_server/RequestReader.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Smaller limits than the server's, so that the fuzzer reaches them.
    constexpr local_server::RequestLimits kLimits{
        .headBytes = 2 << 10, .headers = 20, .bodyBytes = 256 << 10, .formParts = 8};
    // The first byte chooses how the rest arrives: all at once, or in pieces of 1 to 255 bytes.
    const std::size_t piece = data[0] == 0 ? size : data[0];
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    local_server::RequestReader reader(kLimits);
    for (std::size_t at = 0; at < input.size() && !reader.IsDone() && reader.Refusal() == 0; at += piece) {
        reader.Feed(input.substr(at, piece));
        if (reader.HeldBytes() > kLimits.bodyBytes + kLimits.headBytes + piece) std::abort();
    }
    if (reader.IsDone() && reader.Refusal() != 0) std::abort();
    if (!reader.IsDone()) return 0;
    const local_server::ReadRequest& request = reader.Request();
    const std::string_view body = request.body;
    for (const std::string_view value : request.form.Values())
        if (value.data() < body.data() || value.data() + value.size() > body.data() + body.size())
            std::abort();
    return 0;
}
