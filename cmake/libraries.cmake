# Third-party libraries, and the precompiled header that all of our code shares.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer glesv2 bullet freetype2 pugixml fmt spdlog openssl libcurl liblzma libzip sqlite3)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(libraries INTERFACE)
target_include_directories(libraries SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(libraries INTERFACE PkgConfig::ENGINE_LIBRARIES Threads::Threads tinygltf Recast Detour)

# A precompiled header serves only code that is compiled at its own optimisation level, so each level has one.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
foreach(level FAST PLAIN)
  add_library(precompiled-${level} OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_compile_options(precompiled-${level} PRIVATE ${ZENTH_${level}})
  target_link_libraries(precompiled-${level} PRIVATE libraries)
  target_precompile_headers(precompiled-${level} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <typeindex> <unordered_map> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endforeach()

# Gives a target the sources below some folders, the libraries and the precompiled header.
# FAST code is quick to run; PLAIN code is quick to compile.
function(zenth_code target level)
  if(ARGN)
    zenth_sources(sources ${ARGN})
  endif()
  target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_compile_options(${target} PRIVATE ${ZENTH_${level}})
  target_link_libraries(${target} PRIVATE libraries)
  target_precompile_headers(${target} REUSE_FROM precompiled-${level})
endfunction()
