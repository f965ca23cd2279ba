#pragma once

#include "local_server/Service.h"

namespace local_server {

/// The page of a list that a command asks for, counted from 0.
struct Paging {
    static constexpr std::int64_t kLargestPage = 100, kLastPage = 1'000'000;

    explicit Paging(const Call& call)
        : number(std::clamp<std::int64_t>(call.Number("pageNo"), 0, kLastPage)),
          size(std::clamp<std::int64_t>(call.Number("pageSize"), 1, kLargestPage)) {}

    std::int64_t Offset() const { return number * size; }
    Json Reply(const Json::Array& rows, const Json& total) const {
        return Json::Members{{"pageNo", number}, {"pageSize", size}, {"totalNum", total}, {"datas", rows}};
    }

    std::int64_t number, size;
};

} // namespace local_server
