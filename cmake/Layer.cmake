set(COMMON_HEADERS
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <filesystem> <functional> <list> <memory>
    <optional> <ranges> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Writes `void <function>(engine::TypeRegistry&)`, which calls the function in every Register.cpp among the
# sources. That of src/core/level_grid is RegisterCoreLevelGrid.
function(write_registration file function sources)
    list(FILTER sources INCLUDE REGEX "/Register\\.cpp$")
    foreach(source IN LISTS sources)
        get_filename_component(folder ${source} DIRECTORY)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${folder})
        string(REGEX MATCHALL "[a-z0-9]+" words ${folder})
        set(name Register)
        foreach(word IN LISTS words)
            string(SUBSTRING ${word} 0 1 head)
            string(SUBSTRING ${word} 1 -1 tail)
            string(TOUPPER ${head} head)
            string(APPEND name ${head}${tail})
        endforeach()
        string(APPEND declarations "void ${name}(engine::TypeRegistry&);\n")
        string(APPEND calls "    ${name}(types);\n")
    endforeach()
    file(CONFIGURE OUTPUT ${file} CONTENT "namespace engine { class TypeRegistry; }\n${declarations}
void ${function}([[maybe_unused]] engine::TypeRegistry& types) {\n${calls}}\n")
endfunction()

# A static library of every source below some folders of src/. Its include directory links to those folders
# alone, so including from a layer above fails to build.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "REGISTERS" "FOLDERS" ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
        file(RELATIVE_PATH target ${root} ${PROJECT_SOURCE_DIR}/src/${folder})
        file(CREATE_LINK ${target} ${root}/${folder} SYMBOLIC)
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(LAYER_REGISTERS)
        write_registration(${root}/Types.cpp ${LAYER_REGISTERS} "${sources}")
        list(APPEND sources ${root}/Types.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
