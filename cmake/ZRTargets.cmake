# Helpers that declare the deliverables: libraries, plug-ins, programs and test programs.
#
# Every product lands in build/bin, the installation folder of the system, and finds its
# libraries there through an $ORIGIN run path. Sources are collected from the folders a
# deliverable names; files below a folder named "Gui" form the window part of it.

include_guard(GLOBAL)
include(GenerateExportHeader)
include(${CMAKE_CURRENT_LIST_DIR}/ZRBinaryResources.cmake)

set(ZR_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${ZR_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${ZR_BIN_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH "\$ORIGIN")
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(ZR_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
# Window tests (label gui) each run on an X server of their own, so they can run side by side.
set(ZR_GUI_TEST_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/../tools/with-xvfb)
cmake_path(NORMAL_PATH ZR_GUI_TEST_LAUNCHER)
include(${ZR_CMAKE_DIR}/ZRDependencies.cmake)

set_property(GLOBAL PROPERTY ZR_MODEL_SOURCES "")
set_property(GLOBAL PROPERTY ZR_INCLUDE_DIRS "")

set(ZR_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# Every header of a deliverable compiles on its own: one translation unit of one line per
# header, with the include folders and definitions of the deliverable that declares it (window
# headers with its window libraries as well). Built with everything else; the target
# header_check builds just these.
option(ZR_HEADER_CHECK "Compile every header of the deliverables on its own" ON)
add_custom_target(header_check ALL)
set_property(GLOBAL PROPERTY ZR_CHECKED_HEADERS "")
if(ZR_WERROR)
  list(APPEND ZR_WARNINGS -Werror)
endif()

# Collects the sources below the given folders (relative to the current folder).
# Sets <out>_MODEL (outside Gui folders) and <out>_GUI (inside Gui folders).
function(zr_collect_sources out)
  set(model "")
  set(gui "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.c)
    foreach(f IN LISTS found)
      if(f MATCHES "/Gui/")
        list(APPEND gui ${f})
      else()
        list(APPEND model ${f})
      endif()
    endforeach()
  endforeach()
  set(${out}_MODEL ${model} PARENT_SCOPE)
  set(${out}_GUI ${gui} PARENT_SCOPE)
endfunction()

# Compiles the resource files of a deliverable (res/*.str string tables) into a source.
function(zr_add_resources target)
  get_target_property(type ${target} TYPE)
  set(program false)
  if(type STREQUAL "EXECUTABLE")
    set(program true)
  endif()
  file(GLOB tables CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/res/*.str)
  if(NOT tables)
    return()
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_Resources.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DMODULE=${target} -DOUT=${out} -DPROGRAM=${program} "-DTABLES=${tables}"
            -P ${ZR_CMAKE_DIR}/ZRStringTable.cmake
    DEPENDS ${tables} ${ZR_CMAKE_DIR}/ZRStringTable.cmake
    COMMENT "String table of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  # The generated table stays out of unity batches: its names are file-local by design.
  set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_link_libraries(${target} PRIVATE PlatformWin32)
endfunction()

# The window part of a deliverable: the sources below its Gui folders as an object library
# <name>Gui that sees the model's include folders and the window libraries (GUI_LINKS). The
# window libraries reach the model part's link only ($<LINK_ONLY>), never its compile flags,
# so no wx or GL include path reaches a model source.
function(_zr_window_part name target gui_sources links gui_links)
  if(NOT gui_sources)
    return()
  endif()
  add_library(${name}Gui OBJECT ${gui_sources})
  # Its objects go into a shared library.
  set_target_properties(${name}Gui PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${name}Gui PRIVATE ${ZR_WARNINGS})
  target_link_libraries(${name}Gui PRIVATE ${links} ${gui_links})
  target_include_directories(${name}Gui PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${name}Gui PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${name}Gui>)
  foreach(lib IN LISTS gui_links)
    target_link_libraries(${target} PRIVATE $<LINK_ONLY:${lib}>)
  endforeach()
endfunction()

# The header's first project include ("..."), resolved among <headers>, when nothing but blank
# lines, comments and "#pragma once" comes before it in the header; empty otherwise.
function(_zr_first_include header headers out)
  set(${out} "" PARENT_SCOPE)
  file(STRINGS ${header} lines LIMIT_COUNT 80)
  set(in_comment FALSE)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(in_comment)
      if(line MATCHES "\\*/")
        set(in_comment FALSE)
      endif()
      continue()
    endif()
    if(line STREQUAL "" OR line MATCHES "^//" OR line STREQUAL "#pragma once")
      continue()
    endif()
    if(line MATCHES "^/\\*")
      if(NOT line MATCHES "\\*/")
        set(in_comment TRUE)
      endif()
      continue()
    endif()
    if(NOT line MATCHES "^#[ \t]*include[ \t]*\"([^\"]+)\"")
      return()
    endif()
    set(name ${CMAKE_MATCH_1})
    # Beside the including header first, as the compiler looks; else the one header of the
    # list whose path ends so (several: no answer).
    cmake_path(GET header PARENT_PATH folder)
    cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE beside)
    if(EXISTS ${beside})
      if(beside IN_LIST headers)
        set(${out} ${beside} PARENT_SCOPE)
      endif()
      return()
    endif()
    set(found "")
    foreach(h IN LISTS headers)
      string(LENGTH "${h}" hl)
      string(LENGTH "/${name}" nl)
      if(hl GREATER nl)
        math(EXPR at "${hl} - ${nl}")
        string(SUBSTRING "${h}" ${at} -1 tail)
        if(tail STREQUAL "/${name}")
          list(APPEND found ${h})
        endif()
      endif()
    endforeach()
    list(LENGTH found count)
    if(count EQUAL 1)
      set(${out} ${found} PARENT_SCOPE)
    endif()
    return()
  endforeach()
endfunction()

# The headers of <headers> that need a unit of their own. A unit that compiles header A also
# compiles A's first include B on its own, when nothing comes before that include in A: B is
# then the first thing the compiler reads. So only the headers that no other header of the list
# includes first need units, and one header of each ring of first includes; the rest are
# compiled on their own inside those units.
function(_zr_headers_needing_units headers out)
  list(FILTER headers INCLUDE REGEX ".")
  foreach(h IN LISTS headers)
    string(MD5 k "${h}")
    _zr_first_include(${h} "${headers}" next)
    set(next_${k} "${next}")
    if(NOT next STREQUAL "")
      string(MD5 n "${next}")
      set(included_${n} TRUE)
    endif()
  endforeach()
  set(units "")
  foreach(pass roots rings)
    foreach(h IN LISTS headers)
      string(MD5 k "${h}")
      if(visited_${k} OR (pass STREQUAL "roots" AND included_${k}))
        continue()
      endif()
      list(APPEND units ${h})
      set(x ${h})
      while(NOT x STREQUAL "")
        string(MD5 kx "${x}")
        if(visited_${kx})
          break()
        endif()
        set(visited_${kx} TRUE)
        set(x "${next_${kx}}")
      endwhile()
    endforeach()
  endforeach()
  set(${out} ${units} PARENT_SCOPE)
endfunction()

# The header check of one declaration: every header below <dirs> and directly in <flat_dirs>
# (relative to the current folder) that no earlier declaration has taken, compiled alone with
# <target>'s include folders and definitions and the usage requirements of <links> (and
# <gui_links> for headers below a Gui folder). Called by the declarations below.
function(_zr_header_check target dirs flat_dirs links gui_links)
  if(NOT ZR_HEADER_CHECK)
    return()
  endif()
  get_property(taken GLOBAL PROPERTY ZR_CHECKED_HEADERS)
  set(model "")
  set(gui "")
  foreach(mode GLOB_RECURSE GLOB)
    set(list dirs)
    if(mode STREQUAL "GLOB")
      set(list flat_dirs)
    endif()
    foreach(dir IN LISTS ${list})
      if(dir STREQUAL "")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${dir} generated)
      if(generated)
        continue()
      endif()
      file(${mode} found CONFIGURE_DEPENDS ${dir}/*.h)
      foreach(h IN LISTS found)
        if(h IN_LIST taken)
          continue()
        endif()
        list(APPEND taken ${h})
        if(h MATCHES "/Gui/")
          list(APPEND gui ${h})
        else()
          list(APPEND model ${h})
        endif()
      endforeach()
    endforeach()
  endforeach()
  set_property(GLOBAL PROPERTY ZR_CHECKED_HEADERS ${taken})
  _zr_headers_needing_units("${model};${gui}" needed)
  foreach(part model gui)
    set(kept "")
    foreach(h IN LISTS ${part})
      if(h IN_LIST needed)
        list(APPEND kept ${h})
      endif()
    endforeach()
    set(${part} ${kept})
  endforeach()
  foreach(part model gui)
    if(NOT ${part})
      continue()
    endif()
    set(units "")
    foreach(h IN LISTS ${part})
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${h})
      set(unit ${CMAKE_BINARY_DIR}/header_check/${rel}.cpp)
      # Written only when it changes, so a new configuration rebuilds nothing.
      file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${h}\"\n")
      list(APPEND units ${unit})
    endforeach()
    set(check ${target}_HeaderCheck_${part})
    add_library(${check} OBJECT EXCLUDE_FROM_ALL ${units})
    set_target_properties(${check} PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${check} PRIVATE ${links})
    if(part STREQUAL "gui")
      target_link_libraries(${check} PRIVATE ${gui_links})
    endif()
    target_include_directories(${check} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${check} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    # Only the parsing matters: no optimisation, no debug information.
    target_compile_options(${check} PRIVATE -O0 -g0)
    add_dependencies(header_check ${check})
  endforeach()
endfunction()

# Shared part of libraries and plug-ins.
function(_zr_shared_module name kind)
  cmake_parse_arguments(A "" "EXPORT" "SOURCE_DIRS;SOURCES;LINKS;PRIVATE_LINKS;GUI_LINKS;INCLUDE_DIRS"
                        ${ARGN})
  zr_require_all(${A_LINKS} ${A_PRIVATE_LINKS} ${A_GUI_LINKS})
  zr_collect_sources(src ${A_SOURCE_DIRS})
  add_library(${name} SHARED ${src_MODEL} ${A_SOURCES})
  set_property(GLOBAL APPEND PROPERTY ZR_MODEL_SOURCES ${src_MODEL})
  string(TOUPPER ${name} upper)
  if(A_EXPORT)
    set(upper ${A_EXPORT})
  endif()
  set(gen ${CMAKE_BINARY_DIR}/generated/${name})
  generate_export_header(${name} BASE_NAME ${upper} EXPORT_MACRO_NAME ${upper}_API
                         EXPORT_FILE_NAME ${gen}/${name}Export.h)
  set(inc ${gen})
  foreach(dir IN LISTS A_SOURCE_DIRS A_INCLUDE_DIRS)
    list(APPEND inc ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZR_INCLUDE_DIRS ${inc})
  target_include_directories(${name} PUBLIC ${inc})
  target_link_libraries(${name} PUBLIC ${A_LINKS} PRIVATE ${A_PRIVATE_LINKS})
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  set_target_properties(${name} PROPERTIES ZR_KIND ${kind})
  _zr_window_part(${name} ${name} "${src_GUI}" "${A_LINKS};${A_PRIVATE_LINKS}" "${A_GUI_LINKS}")
  if(TARGET ${name}Gui)
    target_compile_definitions(${name}Gui PRIVATE ${name}_EXPORTS)
  endif()
  zr_add_resources(${name})
  zr_add_binary_resources(${name})
  _zr_header_check(${name} "${A_SOURCE_DIRS};${A_INCLUDE_DIRS}" "" "${A_LINKS};${A_PRIVATE_LINKS}"
                   "${A_GUI_LINKS}")
endfunction()

# zr_library(<name> SOURCE_DIRS <dirs> [LINKS <libs>] [PRIVATE_LINKS <libs>]
#            [GUI_LINKS <libs>] [INCLUDE_DIRS <dirs>] [EXPORT <MACRO>])
# A shared library that other deliverables link against. Its source folders are its public
# include folders; <name>Export.h defines <NAME>_API for its exported classes. GUI_LINKS are
# the libraries of the window part alone (wxWidgets::wxWidgets, OpenGL::GL ...).
function(zr_library name)
  _zr_shared_module(${name} library ${ARGN})
endfunction()

# zr_plugin(<name> ...): a shared library of object types, loaded by name at run time
# (and linked by the plug-ins that extend its classes). Same arguments as zr_library.
function(zr_plugin name)
  _zr_shared_module(${name} plugin ${ARGN})
endfunction()

# zr_program(<name> SOURCE_DIRS <dirs> [LINKS <libs>] [GUI_LINKS <libs>])
function(zr_program name)
  cmake_parse_arguments(A "" "" "SOURCE_DIRS;SOURCES;LINKS;GUI_LINKS" ${ARGN})
  zr_require_all(${A_LINKS} ${A_GUI_LINKS})
  zr_collect_sources(src ${A_SOURCE_DIRS})
  add_executable(${name} ${src_MODEL} ${A_SOURCES})
  set_property(GLOBAL APPEND PROPERTY ZR_MODEL_SOURCES ${src_MODEL})
  target_link_libraries(${name} PRIVATE ${A_LINKS})
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  _zr_window_part(${name} ${name} "${src_GUI}" "${A_LINKS}" "${A_GUI_LINKS}")
  zr_add_resources(${name})
  zr_add_binary_resources(${name})
  _zr_header_check(${name} "${A_SOURCE_DIRS}" "" "${A_LINKS}" "${A_GUI_LINKS}")
endfunction()

# zr_test(<name> SOURCE_DIRS <dirs> [LINKS <libs>] [GUI_LINKS <libs>] [LABELS <labels>]
#         [SLOW <gtest filters>] [INCLUDE_DIRS <dirs>])
# One test program per deliverable, registered with CTest; tests are listed when CTest runs.
# It links the test support (Testing/Support) and GoogleTest, whose header is precompiled.
# Test sources below Gui folders are window tests: they alone see GUI_LINKS. Programs labelled
# gui run each test on an X server of its own (tools/with-xvfb). Tests that match SLOW (gtest filter patterns, e.g.
# "Suite.Name:Other.*") take more than a few seconds and carry the label slow as well.
# Labels: unit, gl, gui, slow.
function(zr_test name)
  if(NOT ZR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCE_DIRS;SOURCES;LINKS;GUI_LINKS;LABELS;SLOW;INCLUDE_DIRS"
                        ${ARGN})
  if(NOT A_LABELS)
    set(A_LABELS unit)
  endif()
  zr_require_all(${A_LINKS} ${A_GUI_LINKS})
  zr_collect_sources(src ${A_SOURCE_DIRS})
  add_executable(${name} ${src_MODEL} ${A_SOURCES})
  set(inc "")
  foreach(dir IN LISTS A_INCLUDE_DIRS)
    list(APPEND inc ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  endforeach()
  target_include_directories(${name} PRIVATE ${inc})
  target_link_libraries(${name} PRIVATE ${A_LINKS} TestSupport GTest::gtest GTest::gtest_main
                                        GTest::gmock)
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  # A test file is one scope: its file-local helpers (ExpectNear, Square ...) may share names
  # with another file's, so test programs compile file by file even in a unity build.
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  _zr_window_part(${name} ${name} "${src_GUI}" "${A_LINKS};TestSupport;GTest::gtest;GTest::gmock"
                  "${A_GUI_LINKS}")
  if(TARGET ${name}Gui)
    set_target_properties(${name}Gui PROPERTIES UNITY_BUILD OFF)
  endif()
  # A test program's headers: those below its source folders and those beside its listed sources.
  set(source_folders "")
  foreach(f IN LISTS A_SOURCES)
    cmake_path(ABSOLUTE_PATH f BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    cmake_path(GET f PARENT_PATH folder)
    list(APPEND source_folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES source_folders)
  _zr_header_check(${name} "${A_SOURCE_DIRS}" "${source_folders}"
                   "${A_LINKS};TestSupport;GTest::gtest;GTest::gmock" "${A_GUI_LINKS}")
  if("gui" IN_LIST A_LABELS)
    # CTest starts the program (the listing of its tests as well) through the launcher.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${ZR_GUI_TEST_LAUNCHER})
  endif()
  # In a sanitizer build LeakSanitizer reads tools/lsan.supp (third-party allocations kept for
  # the life of the process); options already in LSAN_OPTIONS stay. Other builds ignore it.
  set(common DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${ZR_BIN_DIR})
  set(props ENVIRONMENT "ZR_TEST=1" TIMEOUT 600 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
            ENVIRONMENT_MODIFICATION
            "LSAN_OPTIONS=string_append::suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp")
  # The discovery script cannot pass a list-valued property on, so the tests get their labels
  # from a script of ours that CTest reads after it (the discovered names are in <list>).
  if(A_SLOW)
    string(JOIN ":" slow ${A_SLOW})
    gtest_discover_tests(${name} ${common} TEST_FILTER "-${slow}" TEST_LIST ${name}_FAST_TESTS
                         PROPERTIES ${props})
    gtest_discover_tests(${name} ${common} TEST_FILTER "${slow}" TEST_LIST ${name}_SLOW_TESTS
                         PROPERTIES ${props})
  else()
    gtest_discover_tests(${name} ${common} TEST_LIST ${name}_FAST_TESTS PROPERTIES ${props})
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
  file(WRITE ${script}
       "if(${name}_FAST_TESTS)\n"
       "  set_tests_properties(\${${name}_FAST_TESTS} PROPERTIES LABELS \"${A_LABELS}\")\n"
       "endif()\n"
       "if(${name}_SLOW_TESTS)\n"
       "  set_tests_properties(\${${name}_SLOW_TESTS} PROPERTIES LABELS \"${A_LABELS};slow\")\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# Fails the build when a model source (outside Gui folders) includes a window or GL header,
# directly or through any project header it reaches.
function(zr_model_include_check)
  get_property(sources GLOBAL PROPERTY ZR_MODEL_SOURCES)
  get_property(dirs GLOBAL PROPERTY ZR_INCLUDE_DIRS)
  list(REMOVE_DUPLICATES dirs)
  set(list_file ${CMAKE_BINARY_DIR}/model_sources.txt)
  string(REPLACE ";" "\n" content "${sources}")
  file(GENERATE OUTPUT ${list_file} CONTENT "${content}\n")
  set(dirs_file ${CMAKE_BINARY_DIR}/model_include_dirs.txt)
  string(REPLACE ";" "\n" content "${dirs}")
  file(GENERATE OUTPUT ${dirs_file} CONTENT "${content}\n")
  set(headers "")
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.h)
    list(APPEND headers ${found})
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/model_include_check.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DINCLUDE_DIRS=${dirs_file} -DSTAMP=${stamp}
            -P ${ZR_CMAKE_DIR}/ZRModelIncludeCheck.cmake
    DEPENDS ${sources} ${headers} ${list_file} ${dirs_file} ${ZR_CMAKE_DIR}/ZRModelIncludeCheck.cmake
    COMMENT "Checking that model sources reach no window or GL headers")
  add_custom_target(model_include_check ALL DEPENDS ${stamp})
  if(ZR_BUILD_TESTS)
    # The check itself, on a throw-away model source that reaches wx through a project header.
    add_test(NAME ModelIncludeCheck.RefusesWindowHeadersBehindProjectHeaders
             COMMAND ${CMAKE_COMMAND} -DWORK=${CMAKE_BINARY_DIR}/model_include_selftest
                     -DCHECK=${ZR_CMAKE_DIR}/ZRModelIncludeCheck.cmake
                     -P ${ZR_CMAKE_DIR}/ZRModelIncludeSelfTest.cmake)
    set_tests_properties(ModelIncludeCheck.RefusesWindowHeadersBehindProjectHeaders
                         PROPERTIES LABELS unit)
    # And the header check, on a throw-away project with one header that is not self-contained.
    add_test(NAME HeaderCheck.RefusesHeadersThatAreNotSelfContained
             COMMAND ${CMAKE_COMMAND} -DWORK=${CMAKE_BINARY_DIR}/header_check_selftest
                     -DCMAKE_DIR=${ZR_CMAKE_DIR} -DCXX=${CMAKE_CXX_COMPILER}
                     -P ${ZR_CMAKE_DIR}/ZRHeaderCheckSelfTest.cmake)
    set_tests_properties(HeaderCheck.RefusesHeadersThatAreNotSelfContained PROPERTIES LABELS unit)
  endif()
endfunction()

# zr_benchmark(<name> SOURCE_DIRS <dirs> [LINKS <libs>]): a Google Benchmark program of a
# deliverable's benchmarks/ folder. Built only with -DZR_BUILD_BENCHMARKS=ON; never run by CTest.
function(zr_benchmark name)
  if(NOT ZR_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCE_DIRS;SOURCES;LINKS" ${ARGN})
  zr_require_all(benchmark::benchmark ${A_LINKS})
  zr_collect_sources(src ${A_SOURCE_DIRS})
  add_executable(${name} ${src_MODEL} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINKS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# zr_fuzzer(<name> SOURCES <files> [INCLUDE_DIRS <dirs>] [DEFINITIONS <defs>] [LINKS <libs>])
# A libFuzzer program with the address and undefined-behaviour sanitizers, built only where
# the compiler offers libFuzzer (clang); elsewhere nothing is declared. Never run by CTest.
function(zr_fuzzer name)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;INCLUDE_DIRS;DEFINITIONS;LINKS" ${ARGN})
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
  check_cxx_source_compiles(
    "#include <cstdint>\n#include <cstddef>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }"
    ZR_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  if(NOT ZR_HAVE_LIBFUZZER)
    return()
  endif()
  zr_require_all(${A_LINKS})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${A_INCLUDE_DIRS})
  target_compile_definitions(${name} PRIVATE ${A_DEFINITIONS})
  target_link_libraries(${name} PRIVATE ${A_LINKS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -g)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
