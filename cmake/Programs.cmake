file(GLOB_RECURSE pack_sources CONFIGURE_DEPENDS tools/pack/*.cpp)
list(FILTER pack_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(pack STATIC ${pack_sources})
target_include_directories(pack PUBLIC tools)
target_link_libraries(pack PUBLIC engine PRIVATE engine_libraries)
target_precompile_headers(pack PRIVATE ${COMMON_HEADERS})

# The packer builds every template and table with the game's own classes, which is how it checks them.
add_executable(hollowmere_pack tools/pack/main.cpp)
target_link_libraries(hollowmere_pack PRIVATE pack game)

set(SHARE_DIR ${PROJECT_BINARY_DIR}/share/hollowmere)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS content/*)
add_custom_command(OUTPUT ${SHARE_DIR}/resources
    COMMAND hollowmere_pack ${PROJECT_SOURCE_DIR}/content ${SHARE_DIR} ${PROJECT_BINARY_DIR}/pack_cache
    DEPENDS hollowmere_pack ${content_files}
    COMMENT "Packing the content")
add_custom_target(content ALL DEPENDS ${SHARE_DIR}/resources)

add_executable(hollowmere src/app/main.cpp)
target_link_libraries(hollowmere PRIVATE app CLI11::CLI11)
target_compile_definitions(hollowmere PRIVATE HOLLOWMERE_DEVELOPMENT=$<BOOL:${HOLLOWMERE_QUICK_BUILD}>)
add_dependencies(hollowmere content)

add_executable(hollowmere_preview tools/preview/main.cpp)
target_link_libraries(hollowmere_preview PRIVATE game CLI11::CLI11)
add_dependencies(hollowmere_preview content)

enable_testing()
include(GoogleTest)

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC app pack GTest::gmock PRIVATE server_libraries)
target_precompile_headers(test_support PRIVATE ${COMMON_HEADERS} <gmock/gmock.h>)

function(add_test_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE test_support)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} <gmock/gmock.h>)
    if(HOLLOWMERE_QUICK_BUILD)
        target_compile_options(${name} PRIVATE -O0)
    endif()
    add_dependencies(${name} content)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

file(GLOB_RECURSE engine_test_sources CONFIGURE_DEPENDS tests/engine/*.cpp tests/tools/*.cpp)
file(GLOB_RECURSE game_test_sources CONFIGURE_DEPENDS tests/*.cpp)
list(REMOVE_ITEM game_test_sources ${engine_test_sources} ${support_sources})
add_test_program(engine_tests tests/main.cpp ${engine_test_sources})
# What the program says of itself to a player who asks.
add_test(NAME Program.HelpSaysWhichKeyIsAPhonesBackKey COMMAND hollowmere --help)
set_tests_properties(Program.HelpSaysWhichKeyIsAPhonesBackKey PROPERTIES PASS_REGULAR_EXPRESSION "back key is Escape")
add_test_program(game_tests ${game_test_sources})
target_link_libraries(engine_tests PRIVATE engine_libraries server_libraries)

# The bench's verdicts on its figures, which the game's tests check as well.
set(bench_verdict_sources ${PROJECT_SOURCE_DIR}/bench/Budgets.cpp ${PROJECT_SOURCE_DIR}/bench/FullestStage.cpp
    ${PROJECT_SOURCE_DIR}/bench/Memory.cpp)
add_library(bench_verdicts STATIC ${bench_verdict_sources})
target_include_directories(bench_verdicts PUBLIC bench)
target_link_libraries(bench_verdicts PUBLIC test_support)
target_precompile_headers(bench_verdicts PRIVATE ${COMMON_HEADERS})
target_link_libraries(game_tests PRIVATE bench_verdicts)

file(GLOB_RECURSE bench_sources CONFIGURE_DEPENDS bench/*.cpp)
list(REMOVE_ITEM bench_sources ${bench_verdict_sources})
add_executable(hollowmere_bench ${bench_sources})
target_link_libraries(hollowmere_bench PRIVATE bench_verdicts benchmark::benchmark X11)
target_precompile_headers(hollowmere_bench PRIVATE ${COMMON_HEADERS})
add_dependencies(hollowmere_bench content)

# One program per file of fuzz/, each a target for libFuzzer: fuzz_ArchiveFuzz and so on.
if(HOLLOWMERE_FUZZ)
    file(GLOB fuzz_sources CONFIGURE_DEPENDS fuzz/*.cpp)
    foreach(source IN LISTS fuzz_sources)
        get_filename_component(name ${source} NAME_WE)
        add_executable(fuzz_${name} ${source})
        target_link_libraries(fuzz_${name} PRIVATE test_support)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzz_${name} content)
    endforeach()
endif()

# `cmake --install build/release --prefix DIR` puts the program in DIR/bin and its content in
# DIR/share/hollowmere, where it looks for it; a desktop's menu finds it by its entry and icon.
install(TARGETS hollowmere RUNTIME DESTINATION bin)
install(DIRECTORY ${SHARE_DIR}/ DESTINATION share/hollowmere)
install(FILES content/desktop/hollowmere.desktop DESTINATION share/applications)
install(FILES content/desktop/hollowmere.svg DESTINATION share/icons/hicolor/scalable/apps)
