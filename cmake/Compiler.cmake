if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 frees temporaries in co_await expressions twice. Use a preset: cmake --preset release")
endif()

option(HOLLOWMERE_QUICK_BUILD "Leave the game and the tests unoptimised" OFF)
set(HOLLOWMERE_SANITIZERS "" CACHE STRING "The value of -fsanitize=, if any")
option(HOLLOWMERE_FUZZ "Instrument everything for coverage-guided fuzzing, and build the fuzz targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-mismatched-tags -ffp-contract=off -gline-tables-only
    "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
# libstdc++ 12 calls a function that it has deprecated itself from std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)
# A static library here only gathers objects for the programs' links, so it is a thin one: it names the objects
# where they lie instead of holding a second copy of them (over a gigabyte in an instrumented build).
foreach(language C CXX)
    set(CMAKE_${language}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${language}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

if(HOLLOWMERE_SANITIZERS)
    add_compile_options(-fsanitize=${HOLLOWMERE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${HOLLOWMERE_SANITIZERS})
    # A position-independent program carries a relocation for every address in its data, and the address
    # sanitizer's records of globals are many: a fifth of each program. These builds are only run here.
    if(HOLLOWMERE_SANITIZERS MATCHES "address")
        add_link_options(-no-pie)
    endif()
endif()
if(HOLLOWMERE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
