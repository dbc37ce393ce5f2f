# The browser build (emscripten): the same modules and tests, without curl (the browser's fetch
# carries HTTP) and without what starts other processes. The libraries come from the wasm
# prefix scripts/web-build.sh builds (FLUMO_WEB_PREFIX).
set(FLUMO_WEB_PREFIX "$ENV{HOME}/.cache/flumo-web/prefix" CACHE PATH "wasm libraries")
list(PREPEND CMAKE_PREFIX_PATH ${FLUMO_WEB_PREFIX})
list(PREPEND CMAKE_FIND_ROOT_PATH ${FLUMO_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} "${FLUMO_WEB_PREFIX}/lib/pkgconfig:${FLUMO_WEB_PREFIX}/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# emscripten's cache holds stub configs that would fetch its own ports: ours are named.
foreach(package SDL2 SDL2_image SDL2_ttf GTest pugixml)
  set(${package}_DIR ${FLUMO_WEB_PREFIX}/lib/cmake/${package})
endforeach()
set(nlohmann_json_DIR ${FLUMO_WEB_PREFIX}/share/cmake/nlohmann_json)
set(OPENSSL_ROOT_DIR ${FLUMO_WEB_PREFIX})
set(OPENSSL_USE_STATIC_LIBS ON)
set(IMGUI_BACKENDS ${FLUMO_WEB_PREFIX}/share/imgui/backends)

# node 20's own fetch clashes with the one emscripten's runtime brings.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)

# clang counts sign changes as conversions, g++ does not: the desktop set of warnings is kept.
# libc++ 13 has coroutines only as std::experimental, which clang 14 warns of.
add_compile_options(-fexceptions -Wno-sign-conversion -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Static SDL2_image and SDL2_ttf export only their -static targets.
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
foreach(library SDL2_image SDL2_ttf)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(${library}::${library} INTERFACE ${library}::${library}-static)
  endif()
endforeach()

# Test programs run under node with the machine's files and environment, as on desktop.
function(flumo_web_test_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/node-env.js")
endfunction()

# flumo_web_drop_sources(TARGET FILE...): leaves out of a test program the files (in the calling
# folder) whose tests need what wasm lacks.
function(flumo_web_drop_sources target)
  foreach(file ${ARGN})
    list(APPEND dropped ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  get_target_property(sources ${target} SOURCES)
  list(REMOVE_ITEM sources ${dropped})
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
endfunction()
