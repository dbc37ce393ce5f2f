# flumo_module(NAME [DEPS lib...] [PUBLIC_DEPS lib...])
# A static library of every .cpp in the calling folder (recursively).
function(flumo_module name)
  cmake_parse_arguments(M "" "" "DEPS;PUBLIC_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A subfolder with its own CMakeLists.txt is a module of its own.
  file(GLOB_RECURSE sub_lists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(sub_list ${sub_lists})
    get_filename_component(sub_dir ${sub_list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${sub_dir}/")
  endforeach()
  if(NOT sources)
    # A header-only module.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_PUBLIC_DEPS} ${M_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_PUBLIC_DEPS} ${M_DEPS})
endfunction()

# Adds every direct subfolder of DIR that has its own CMakeLists.txt.
function(flumo_add_module_dirs dir)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${dir}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${child})
      add_subdirectory(${child} ${CMAKE_BINARY_DIR}/${rel})
    endif()
  endforeach()
endfunction()

# GoogleTest is in every test file; one precompiled header serves every test program, so it is
# parsed once per build instead of once per file. json and gmock stay out: loading their larger
# header cost more in the many test files that do not use them than it saved in the others.
function(flumo_test_pch)
  if(TARGET flumo_test_pch)
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/flumo_test_pch.cpp "")
  add_library(flumo_test_pch OBJECT ${CMAKE_BINARY_DIR}/flumo_test_pch.cpp)
  target_link_libraries(flumo_test_pch PRIVATE GTest::gtest)
  target_precompile_headers(flumo_test_pch PRIVATE <gtest/gtest.h>)
endfunction()

# flumo_test(NAME DEPS lib...)
# One GoogleTest program from every .cpp in the calling folder.
function(flumo_test name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  flumo_test_pch()
  target_precompile_headers(${name} REUSE_FROM flumo_test_pch)
  if(FLUMO_WEB)
    flumo_web_test_program(${name})
  endif()
  # Scratch folders go under the build tree, so two trees can run their tests at once.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tmp)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "FLUMO_ASSETS=${CMAKE_SOURCE_DIR}/assets;SDL_AUDIODRIVER=dummy;TMPDIR=${CMAKE_BINARY_DIR}/tmp")
endfunction()

# flumo_fuzz(NAME DEPS lib...)
# The libFuzzer program fuzz_NAME from fuzz/targets/NAME.cpp; its seeds are fuzz/corpus/NAME/ and
# its dictionary, when it has one, fuzz/dict/NAME.dict. Without FLUMO_FUZZ the same target is
# built with a plain main that plays its seeds once, as the test fuzz_corpus_NAME.
function(flumo_fuzz name)
  cmake_parse_arguments(F "" "" "DEPS" ${ARGN})
  set(target ${CMAKE_SOURCE_DIR}/fuzz/targets/${name}.cpp)
  if(NOT FLUMO_FUZZ)
    add_executable(fuzz_replay_${name} ${target} ${CMAKE_SOURCE_DIR}/fuzz/support/ReplayMain.cpp)
    target_link_libraries(fuzz_replay_${name} PRIVATE fuzz_support ${F_DEPS})
    if(FLUMO_WEB)
      flumo_web_test_program(fuzz_replay_${name})
    endif()
    add_test(NAME fuzz_corpus_${name}
             COMMAND fuzz_replay_${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(fuzz_corpus_${name} PROPERTIES ENVIRONMENT
      "FLUMO_ASSETS=${CMAKE_SOURCE_DIR}/assets;TMPDIR=${CMAKE_BINARY_DIR}/tmp;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/fuzz/lsan.supp")
    return()
  endif()
  add_executable(fuzz_${name} ${target})
  target_link_libraries(fuzz_${name} PRIVATE fuzz_support ${F_DEPS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  if(NOT TARGET fuzz_all)
    add_custom_target(fuzz_all)
  endif()
  add_dependencies(fuzz_all fuzz_${name})
endfunction()
