/*
 * Trims a command's JSON before it is sent: only the keys named can go, and the rest stay whatever
 * they hold.
 */
#include "net/protocol/RequestMessage.h"

namespace Script {

using engine::Json;

Json RequestMessage::OmitEmpty(Json object, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (object[key].IsNull() || object[key] == Json(0)) object.Remove(key);
    return object;
}

} // namespace Script
