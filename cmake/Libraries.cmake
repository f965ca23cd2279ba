find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image libpng libjpeg epoxy freetype2 fontconfig libpcre2-8 sndfile samplerate libcurl libzip zlib libcrypto)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::ENGINE spdlog::spdlog box2d::box2d nlohmann_json::nlohmann_json Threads::Threads)

pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libcrypto)
add_library(server_libraries INTERFACE)
target_link_libraries(server_libraries INTERFACE PkgConfig::SERVER Threads::Threads)
