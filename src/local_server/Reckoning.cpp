#include "local_server/Reckoning.h"

#include <algorithm>

namespace local_server {
namespace {

/// The values of one record that the client parses at most, and what each may take once parsed, with its
/// share of the room that its array keeps for more.
constexpr std::uint64_t kMostRecordValues = 1'000'000, kParsedValueBytes = 128;

} // namespace

void RecordReckoning::Read(std::span<const std::uint8_t> block) {
    _bytes += block.size();
    // A value starts after a colon, and after the opening and each comma of an array; what is in a text
    // starts none.
    for (const std::uint8_t c : block) {
        if (_isEscaped) {
            _isEscaped = false;
        } else if (_isText) {
            _isEscaped = c == '\\';
            _isText = c != '"';
        } else if (c == '[' || c == '{') {
            _values += c == '[' ? 1 : 0;
            _open.push_back(c == '[');
        } else if ((c == ']' || c == '}') && !_open.empty()) {
            _open.pop_back();
        } else {
            _isText = c == '"';
            _values += c == ':' || (c == ',' && !_open.empty() && _open.back()) ? 1 : 0;
        }
    }
}

std::uint64_t RecordReckoning::CostOfParsing() const {
    return 2 * _bytes + std::min(_values, kMostRecordValues) * kParsedValueBytes;
}

} // namespace local_server
