# The browser build (emscripten): the targets the rest of the tree links against, made for wasm.
#
# - Header-only libraries (glm, nlohmann-json, spdlog with fmt, CLI11, stb) are Debian's own headers,
#   seen through a folder of links so that the rest of the host's /usr/include stays out of the
#   wasm build; spdlog and fmt are used header-only.
# - zlib, libpng and SQLite are built here, once per build tree, from the Debian source packages
#   that scripts/web-third-party.sh unpacks into WT_WEB_THIRD_PARTY (versions in
#   cmake/web/third-party.txt).
# - compat/libcxx-cxx20-standins comes first on the include path (see its README).
# - Every target is built with wasm exceptions and tail calls (the routines' symmetric transfer
#   needs them), and with wasm SIMD (the pixel loops' vector types) and non-trapping float-to-int
#   conversions: every browser with tail calls has those too. (Bulk memory would make large
#   copies single instructions, but this toolchain then needs the atomics feature for the
#   libraries' thread-local storage, which a page without cross-origin isolation cannot have.)
#   The page tells a browser without them that it cannot run the game.
set(WT_WEB_THIRD_PARTY "${PROJECT_BINARY_DIR}/third_party" CACHE PATH
    "Where scripts/web-third-party.sh unpacked the third-party sources")
foreach(f zlib-1.2.13.dfsg/zlib.h libpng1.6-1.6.39/png.h sqlite-amalgamation/sqlite3.c)
  if(NOT EXISTS "${WT_WEB_THIRD_PARTY}/${f}")
    message(FATAL_ERROR "${WT_WEB_THIRD_PARTY}/${f} is missing: run scripts/web-third-party.sh first "
                        "(scripts/web.sh does)")
  endif()
endforeach()

set(wt_wasm_features -fwasm-exceptions -mtail-call -msimd128 -mnontrapping-fptoint)
add_compile_options(${wt_wasm_features})
add_link_options(${wt_wasm_features})

set(WT_SDL2 "")  # no SDL in the browser: engine/web stands in for it

set(wt_sysinclude "${PROJECT_BINARY_DIR}/sysinclude")
file(MAKE_DIRECTORY "${wt_sysinclude}")
foreach(d glm nlohmann spdlog fmt CLI stb)
  if(NOT EXISTS "/usr/include/${d}")
    message(FATAL_ERROR "/usr/include/${d} is missing: run scripts/setup.sh")
  endif()
  file(CREATE_LINK "/usr/include/${d}" "${wt_sysinclude}/${d}" SYMBOLIC)
endforeach()
add_library(wt_web_headers INTERFACE)
target_include_directories(wt_web_headers SYSTEM INTERFACE "${PROJECT_SOURCE_DIR}/compat/libcxx-cxx20-standins"
                                                           "${wt_sysinclude}" "${wt_sysinclude}/stb")
target_compile_definitions(wt_web_headers INTERFACE SPDLOG_HEADER_ONLY FMT_HEADER_ONLY)
foreach(t glm::glm spdlog::spdlog nlohmann_json::nlohmann_json CLI11::CLI11 Threads::Threads)
  string(REPLACE "::" "_" name "wt_web_${t}")
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE wt_web_headers)
  add_library(${t} ALIAS ${name})
endforeach()

# zlib
set(zdir "${WT_WEB_THIRD_PARTY}/zlib-1.2.13.dfsg")
add_library(wt_web_zlib STATIC)
foreach(f adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees
          uncompr zutil)
  target_sources(wt_web_zlib PRIVATE "${zdir}/${f}.c")
endforeach()
target_include_directories(wt_web_zlib SYSTEM PUBLIC "${zdir}")
target_compile_options(wt_web_zlib PRIVATE -w -O2)
# PUBLIC: zconf.h sizes z_off_t by them, so users and the library must agree (adler32_combine).
target_compile_definitions(wt_web_zlib PUBLIC HAVE_UNISTD_H HAVE_STDARG_H)
add_library(ZLIB::ZLIB ALIAS wt_web_zlib)

# libpng, with its prebuilt configuration
set(pdir "${WT_WEB_THIRD_PARTY}/libpng1.6-1.6.39")
configure_file("${pdir}/scripts/pnglibconf.h.prebuilt" "${PROJECT_BINARY_DIR}/third_party_include/pnglibconf.h"
               COPYONLY)
add_library(wt_web_png STATIC)
foreach(f png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans pngwio pngwrite
          pngwtran pngwutil)
  target_sources(wt_web_png PRIVATE "${pdir}/${f}.c")
endforeach()
target_include_directories(wt_web_png SYSTEM PUBLIC "${pdir}" "${PROJECT_BINARY_DIR}/third_party_include")
target_compile_options(wt_web_png PRIVATE -w -O2)
target_link_libraries(wt_web_png PUBLIC wt_web_zlib)
add_library(PNG::PNG ALIAS wt_web_png)

# SQLite: one thread; the rollback journal (the page's file system has no shared memory for a
# write-ahead log); no loadable extensions.
set(sdir "${WT_WEB_THIRD_PARTY}/sqlite-amalgamation")
add_library(wt_web_sqlite STATIC "${sdir}/sqlite3.c")
target_include_directories(wt_web_sqlite SYSTEM PUBLIC "${sdir}")
target_compile_options(wt_web_sqlite PRIVATE -w -O2)
target_compile_definitions(wt_web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_WAL SQLITE_OMIT_LOAD_EXTENSION
                                                  SQLITE_DQS=0 SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED)
add_library(SQLite::SQLite3 ALIAS wt_web_sqlite)

# wt_web_optimise_for_size(<targets...>): code that runs a few times a frame at most (the game's
# components, scene loading, the platform services, the app) is optimised for size, the engine's
# drawing for speed, so that the page downloads less without the frame getting slower.
function(wt_web_optimise_for_size)
  foreach(t ${ARGN})
    target_compile_options(${t} PRIVATE -Os)
  endforeach()
endfunction()
