# The libraries of the browser build, as the same target names the desktop build gets from pkg-config, so
# the engine's CMakeLists stays one. GT_WEB_DEPS is the prefix web/build_deps.sh printed.
# Only these exist here: desktop-only libraries (libcurl for uploads, fontconfig) stay in the desktop branch of
# the top CMakeLists, and their callers take a browser form under EMSCRIPTEN (uploads through fetch).
set(GT_WEB_DEPS "" CACHE PATH "Prefix of the Emscripten-built libraries")
if(NOT EXISTS "${GT_WEB_DEPS}/.complete")
  message(FATAL_ERROR "GT_WEB_DEPS='${GT_WEB_DEPS}' is not a complete library prefix; run bash build.sh web")
endif()
set(lib ${GT_WEB_DEPS}/lib)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${GT_WEB_DEPS}/include/SDL2 ${GT_WEB_DEPS}/include)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${lib}/libSDL2_ttf.a ${lib}/libSDL2_image.a ${lib}/libSDL2_mixer.a
  ${lib}/libSDL2.a ${lib}/libharfbuzz.a ${lib}/libfreetype.a ${lib}/libpng16.a ${lib}/libz.a)
add_library(PkgConfig::HARFBUZZ INTERFACE IMPORTED)
target_include_directories(PkgConfig::HARFBUZZ INTERFACE ${GT_WEB_DEPS}/include/harfbuzz ${GT_WEB_DEPS}/include/freetype2)
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 INTERFACE ${GT_WEB_DEPS}/include)
target_link_libraries(SQLite::SQLite3 INTERFACE ${lib}/libsqlite3.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${GT_WEB_DEPS}/include)

# Clang names the shadowing warning differently; the rest of the warnings stay errors.
list(REMOVE_ITEM GT_WARNINGS -Wshadow=local)
list(APPEND GT_WARNINGS -Wshadow-uncaptured-local)
# A few places report bad input by exception (level files); the browser build catches them too.
add_compile_options(-fexceptions)
set(GT_WEB_OUTPUT_DIR "${CMAKE_BINARY_DIR}" CACHE PATH "Where index.html and its files are written")
# Debian's Emscripten keeps <coroutine> under std::experimental; web/compat brings it into std.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
list(APPEND GT_WARNINGS -Wno-deprecated-experimental-coroutine)
# Clang (not GCC) warns when a forward declaration says class and the definition struct; harmless here.
list(APPEND GT_WARNINGS -Wno-mismatched-tags)
# EM_ASM blocks name their arguments $0, $1, ...
list(APPEND GT_WARNINGS -Wno-dollar-in-identifier-extension)
# The engine's routines hand control from one coroutine to the next (symmetric transfer), which clang
# compiles to WebAssembly tail calls; the page checks that the browser has them.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
