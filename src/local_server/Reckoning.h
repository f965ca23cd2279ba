#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace local_server {

/// What parsing a record's text may hold at its most, reckoned a block at a time as the text comes, without
/// holding any of it: the text read and copied, and each of its values as parsed, up to the most values that
/// the client parses of one record.
class RecordReckoning {
public:
    void Read(std::span<const std::uint8_t> block);
    std::uint64_t Bytes() const { return _bytes; }
    std::uint64_t CostOfParsing() const;

private:
    std::uint64_t _bytes = 0, _values = 1;
    bool _isText = false, _isEscaped = false;
    /// Whether each array or object that is open is an array.
    std::vector<bool> _open;
};

} // namespace local_server
