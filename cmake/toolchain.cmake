# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(ZENTH_SANITIZE "" CACHE STRING "What to pass to -fsanitize; empty for the ordinary build")

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache; the sloppiness lets it cache precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Fused multiply-add is off so that a seed gives the same battle on every machine.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -g1 -ffp-contract=off)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR})

if(ZENTH_SANITIZE)
  set(ZENTH_FAST -O1)
  set(ZENTH_PLAIN -O0)
  add_compile_options(-fsanitize=${ZENTH_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${ZENTH_SANITIZE})
else()
  set(ZENTH_FAST -O2)
  set(ZENTH_PLAIN -O1)
endif()

# The .cpp files below the given folders, found anew on every build.
function(zenth_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
