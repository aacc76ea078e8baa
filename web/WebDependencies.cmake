# The libraries of the web build: SDL2, SDL2_image, SDL2_ttf with FreeType, SDL2_mixer
# and yaml-cpp, built static for Emscripten by scripts/web-deps into
# TWOROOMS_WEB_DEPS/prefix (with nlohmann-json's headers copied beside them).
set(TWOROOMS_WEB_DEPS "${CMAKE_BINARY_DIR}/deps" CACHE PATH "Where scripts/web-deps built the web libraries")
set(prefix "${TWOROOMS_WEB_DEPS}/prefix")
foreach(library SDL2_ttf freetype SDL2_image SDL2_mixer SDL2 yaml-cpp)
  if(NOT EXISTS "${prefix}/lib/lib${library}.a")
    message(FATAL_ERROR "${prefix}/lib/lib${library}.a is missing: run scripts/web-deps ${TWOROOMS_WEB_DEPS}")
  endif()
endforeach()

# Content, sounds and the font are packaged into the page's file system
# (platform/web/WebPaths.h); the program finds them there.
set(TWOROOMS_CONTENT_DIR "${CMAKE_SOURCE_DIR}/content")
set(TWOROOMS_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")

# -O2 (with Emscripten's wasm-opt at the link) starts the page a little sooner than -O3
# or -Os on the same run and draws frames as fast (bench/README.md, "Web").
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# The game catches the exceptions of the content reader: every part is built with them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(tworooms_deps INTERFACE)
target_include_directories(tworooms_deps INTERFACE "${prefix}/include" "${prefix}/include/SDL2")
target_link_libraries(tworooms_deps INTERFACE
  "${prefix}/lib/libSDL2_ttf.a" "${prefix}/lib/libfreetype.a" "${prefix}/lib/libSDL2_image.a"
  "${prefix}/lib/libSDL2_mixer.a" "${prefix}/lib/libSDL2.a" "${prefix}/lib/libyaml-cpp.a")
target_compile_definitions(tworooms_deps INTERFACE TWOROOMS_CONTENT_DIR="/content" TWOROOMS_GENERATED_DIR="/generated")
# The desktop's start-up and the look-ups it does on the host are not part of the page.
set(TWOROOMS_OTHER_PLATFORM_SOURCES "/platform/program/Program\\.cpp$|/platform/audio/sdl/MixerLibrary\\.cpp$|/platform/sdl/FontconfigLookup\\.cpp$")
