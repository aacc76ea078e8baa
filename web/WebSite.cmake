# The page's program and the site around it (build-web/site): the program's script,
# WebAssembly and packaged files, the page, its manifest, icon and service worker.
set(TWOROOMS_WEB_FONT "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf" CACHE FILEPATH
  "The font packaged with the page (it must draw Japanese)")
if(NOT EXISTS "${TWOROOMS_WEB_FONT}")
  message(FATAL_ERROR "${TWOROOMS_WEB_FONT} is missing: install fonts-ipafont-gothic")
endif()

# The page ships the font cut down to the characters of the game's texts (content in
# both languages and the program's own), checked to draw each of them
# (web/subset_font.py, with Debian's fontTools and YAML reader).
set(TWOROOMS_WEB_PYTHON "/usr/bin/python3" CACHE FILEPATH "Debian's Python, with python3-fonttools and python3-yaml")
set(font "${CMAKE_BINARY_DIR}/font/sans.ttf")
set(text_folders content app core game motion platform)
set(text_files "")
foreach(folder ${text_folders})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.yaml" "${CMAKE_SOURCE_DIR}/${folder}/*.csv"
    "${CMAKE_SOURCE_DIR}/${folder}/*.cpp" "${CMAKE_SOURCE_DIR}/${folder}/*.h")
  list(APPEND text_files ${found})
endforeach()
list(TRANSFORM text_folders PREPEND "${CMAKE_SOURCE_DIR}/" OUTPUT_VARIABLE text_paths)
add_custom_command(OUTPUT "${font}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/font"
  COMMAND "${TWOROOMS_WEB_PYTHON}" "${CMAKE_SOURCE_DIR}/web/subset_font.py" "${TWOROOMS_WEB_FONT}" "${font}" ${text_paths}
  DEPENDS "${CMAKE_SOURCE_DIR}/web/subset_font.py" "${TWOROOMS_WEB_FONT}" ${text_files}
  COMMENT "Cutting the page's font to the game's texts"
  VERBATIM)
add_custom_target(tworooms_font DEPENDS "${font}")

set(web "${CMAKE_SOURCE_DIR}/platform/web")
target_link_options(tworooms PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_tworooms_probe,_tworooms_open_audio" "-sEXPORTED_RUNTIME_METHODS=FS,ccall"
  "--js-library=${web}/tworooms_library.js" "--pre-js=${web}/tworooms_pre.js"
  "--preload-file=${CMAKE_SOURCE_DIR}/content@/content"
  "--preload-file=${TWOROOMS_PACK}@/generated/content.pack"
  "--preload-file=${font}@/fonts/sans.ttf"
  "--exclude-file=*.md" "--exclude-file=*.sound" "--exclude-file=*.yaml")
# The sounds made from the recipes there are now (soundgen: content/sounds/<name>.sound
# -> generated/sounds/<name>.wav); a sound left from a removed recipe is not shipped.
file(GLOB sound_recipes CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/sounds/*.sound")
foreach(recipe ${sound_recipes})
  get_filename_component(stem "${recipe}" NAME_WE)
  target_link_options(tworooms PRIVATE
    "--preload-file=${TWOROOMS_GENERATED_DIR}/sounds/${stem}.wav@/generated/sounds/${stem}.wav")
endforeach()
# The packaged files are read at link time: a changed content file (or sound recipe,
# whose sound is made before the link) links again. The YAML documents go in as the
# content pack (generated/content.pack, tools/pack), not as themselves.
file(GLOB_RECURSE packaged CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
set_property(TARGET tworooms APPEND PROPERTY LINK_DEPENDS "${web}/tworooms_library.js" "${web}/tworooms_pre.js"
  ${packaged} "${font}" "${TWOROOMS_PACK}")
add_dependencies(tworooms tworooms_sounds tworooms_pack tworooms_font)

# The site is written after every link: the program's files, the page, and a service
# worker whose cache name carries the files' hash (a new version replaces the cache).
set(site "${CMAKE_BINARY_DIR}/site")
add_custom_target(tworooms_site ALL
  COMMAND "${CMAKE_COMMAND}" -DPROGRAM=$<TARGET_FILE_DIR:tworooms>/tworooms -DPAGE=${CMAKE_SOURCE_DIR}/web/page
    -DSITE=${site} -P "${CMAKE_SOURCE_DIR}/web/MakeSite.cmake"
  DEPENDS tworooms
  COMMENT "Writing the site to ${site}"
  VERBATIM)

# Debian's Emscripten runs its JavaScript tools with the system's node, which does not
# look in Debian's module folder (where their acorn is).
set_property(TARGET tworooms PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The web benchmarks' floor (bench/web): a bare SDL page that clears and presents once,
# written beside the site's page style into bench-site/, with the site itself.
set(bench_site "${CMAKE_BINARY_DIR}/bench-site")
add_executable(tworooms_bare_sdl "${CMAKE_SOURCE_DIR}/bench/web/BareSdlPage.cpp")
target_include_directories(tworooms_bare_sdl PRIVATE "${TWOROOMS_WEB_DEPS}/prefix/include/SDL2")
target_link_libraries(tworooms_bare_sdl PRIVATE "${TWOROOMS_WEB_DEPS}/prefix/lib/libSDL2.a")
target_link_options(tworooms_bare_sdl PRIVATE -sENVIRONMENT=web)
set_target_properties(tworooms_bare_sdl PROPERTIES OUTPUT_NAME bare RUNTIME_OUTPUT_DIRECTORY "${bench_site}"
  RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
add_custom_command(TARGET tworooms_bare_sdl POST_BUILD
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${CMAKE_SOURCE_DIR}/bench/web/bare.html"
    "${CMAKE_SOURCE_DIR}/web/page/page.css" "${bench_site}/")
