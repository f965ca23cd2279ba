#pragma once

namespace Script {

/// The palette's special pages. No configured page may have one of these ids.
struct ConstDataPageID {
    static constexpr int OFFICIAL_STORE_ID = 9999;
    static constexpr int CUSTOM_PAGE_ID = 10000;
    static constexpr int FAVOURITES_PAGE_ID = 10001;
    static constexpr int LIBRARIES = 10002;
    static constexpr int ALL_PAGE_ID = 10003;
    static constexpr int STORE_PAGE_ID = 10004;
};

} // namespace Script
