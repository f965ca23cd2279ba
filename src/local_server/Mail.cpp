#include "local_server/Areas.h"

namespace local_server {

constexpr int kMailList = 10901;

void AddMail(Service& service) {
    service.Command(kMailList, [](const Call&) {
        return Json::Members{{"pageNo", 0}, {"pageSize", 0}, {"totalNum", 0}, {"datas", Json::Array()}};
    });
}

} // namespace local_server
