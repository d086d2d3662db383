# Helpers that turn a source folder into a library or a test executable.
# Sources are globbed so that adding a file to a folder needs no edit here.

set(WT_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# The pixel loops use vectors of 32 bytes (engine/render/PixelVec.hpp); without AVX GCC notes at
# every call that passing them by value changed ABI in GCC 4.6. They never cross a library's
# interface, so the note says nothing about this code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND WT_WARNINGS -Wno-psabi)
endif()
set(WT_SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

# wt_apply_flags(<target> [NO_SANITIZE]): warnings, and the sanitizers in a sanitizer build.
# Build-time tools pass NO_SANITIZE: they are not part of the game, and the libraries they
# draw with (fontconfig through Cairo) keep memory until exit, which LeakSanitizer reports.
function(wt_apply_flags target)
  cmake_parse_arguments(F "NO_SANITIZE" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${WT_WARNINGS})
  if(WT_SANITIZE AND NOT F_NO_SANITIZE)
    target_compile_options(${target} PRIVATE ${WT_SANITIZE_FLAGS})
    target_link_options(${target} PRIVATE ${WT_SANITIZE_FLAGS})
  endif()
endfunction()

# wt_module(<target> DIR <folder> [DEPS <targets...>])
# A static library of every .cpp in <folder>; headers are included as "<subsystem>/<folder>/X.hpp".
# wt_backend_sources(<list var>): keeps the sources of the backend being built. A backend's files
# are simply not built for the other one: the browser build leaves out files under a desktop/
# folder or named Sdl* or Desktop*; the native build leaves out files under a web/ folder or
# named Web*.
function(wt_backend_sources var)
  set(kept)
  foreach(src IN LISTS ${var})
    get_filename_component(name ${src} NAME)
    if(EMSCRIPTEN)
      if(src MATCHES "/desktop/" OR name MATCHES "^(Sdl|Desktop)")
        continue()
      endif()
    elseif(src MATCHES "/web/" OR name MATCHES "^Web")
      continue()
    endif()
    list(APPEND kept ${src})
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

function(wt_module target)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${M_DIR}/*.cpp)
  wt_backend_sources(srcs)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} PUBLIC ${M_DEPS})
    wt_apply_flags(${target})
    if(WT_SANITIZE)
      target_link_options(${target} INTERFACE ${WT_SANITIZE_FLAGS})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
endfunction()

# wt_tests(<target> DIR <folder under tests/> [DEPS <targets...>])
# One GoogleTest executable of every .cpp in the folder (recursively), registered with CTest.
function(wt_tests target)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${T_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE WT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               WT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  wt_apply_flags(${target})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "WT_CONTENT_DIR=${PROJECT_BINARY_DIR}/content")
endfunction()
