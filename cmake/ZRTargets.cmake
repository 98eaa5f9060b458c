# Helpers that declare the deliverables: libraries, plug-ins, programs and test programs.
#
# Every product lands in build/bin, the installation folder of the system, and finds its
# libraries there through an $ORIGIN run path. Sources are collected from the folders a
# deliverable names; files below a folder named "Gui" form the window part of it.

include_guard(GLOBAL)
include(GenerateExportHeader)

set(ZR_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${ZR_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${ZR_BIN_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH "\$ORIGIN")
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set_property(GLOBAL PROPERTY ZR_MODEL_SOURCES "")

set(ZR_WARNINGS -Wall -Wextra -Wno-unused-parameter)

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
            -P ${PROJECT_SOURCE_DIR}/cmake/ZRStringTable.cmake
    DEPENDS ${tables} ${PROJECT_SOURCE_DIR}/cmake/ZRStringTable.cmake
    COMMENT "String table of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  target_link_libraries(${target} PRIVATE PlatformWin32)
endfunction()

# Shared part of libraries and plug-ins.
function(_zr_shared_module name kind)
  cmake_parse_arguments(A "" "EXPORT" "SOURCE_DIRS;SOURCES;LINKS;PRIVATE_LINKS;INCLUDE_DIRS" ${ARGN})
  zr_collect_sources(src ${A_SOURCE_DIRS})
  add_library(${name} SHARED ${src_MODEL} ${A_SOURCES})
  if(src_GUI)
    add_library(${name}Gui OBJECT ${src_GUI})
    target_compile_options(${name}Gui PRIVATE ${ZR_WARNINGS})
    target_link_libraries(${name}Gui PRIVATE ${A_LINKS} ${A_PRIVATE_LINKS})
    target_include_directories(${name}Gui PRIVATE $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name}Gui PRIVATE ${name}_EXPORTS)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${name}Gui>)
  endif()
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
  target_include_directories(${name} PUBLIC ${inc})
  target_link_libraries(${name} PUBLIC ${A_LINKS} PRIVATE ${A_PRIVATE_LINKS})
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  set_target_properties(${name} PROPERTIES ZR_KIND ${kind})
  zr_add_resources(${name})
endfunction()

# zr_library(<name> SOURCE_DIRS <dirs> [LINKS <libs>] [PRIVATE_LINKS <libs>] [EXPORT <MACRO>])
# A shared library that other deliverables link against. Its source folders are its public
# include folders; <name>Export.h defines <NAME>_API for its exported classes.
function(zr_library name)
  _zr_shared_module(${name} library ${ARGN})
endfunction()

# zr_plugin(<name> ...): a shared library of object types, loaded by name at run time
# (and linked by the plug-ins that extend its classes). Same arguments as zr_library.
function(zr_plugin name)
  _zr_shared_module(${name} plugin ${ARGN})
endfunction()

# zr_program(<name> SOURCE_DIRS <dirs> [LINKS <libs>])
function(zr_program name)
  cmake_parse_arguments(A "" "" "SOURCE_DIRS;SOURCES;LINKS" ${ARGN})
  zr_collect_sources(src ${A_SOURCE_DIRS})
  add_executable(${name} ${src_MODEL} ${src_GUI} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINKS})
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  zr_add_resources(${name})
endfunction()

# zr_test(<name> SOURCE_DIRS <dirs> [LINKS <libs>] [LABELS <labels>])
# One test program per deliverable, registered with CTest; tests are listed when CTest runs.
# Labels: unit, gl, gui (run under xvfb-run), slow.
function(zr_test name)
  if(NOT ZR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCE_DIRS;SOURCES;LINKS;LABELS" ${ARGN})
  if(NOT A_LABELS)
    set(A_LABELS unit)
  endif()
  zr_collect_sources(src ${A_SOURCE_DIRS})
  add_executable(${name} ${src_MODEL} ${src_GUI} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  # In a sanitizer build LeakSanitizer reads tools/lsan.supp (third-party allocations kept for
  # the life of the process); options already in LSAN_OPTIONS stay. Other builds ignore it.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${ZR_BIN_DIR}
                       PROPERTIES LABELS "${A_LABELS}" ENVIRONMENT "ZR_TEST=1" TIMEOUT 600
                       SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
                       ENVIRONMENT_MODIFICATION
                       "LSAN_OPTIONS=string_append::suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp")
endfunction()

# Fails the build when a model source (outside Gui folders) includes a window or GL header.
function(zr_model_include_check)
  get_property(sources GLOBAL PROPERTY ZR_MODEL_SOURCES)
  set(list_file ${CMAKE_BINARY_DIR}/model_sources.txt)
  string(REPLACE ";" "\n" content "${sources}")
  file(GENERATE OUTPUT ${list_file} CONTENT "${content}\n")
  set(stamp ${CMAKE_BINARY_DIR}/model_include_check.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/ZRModelIncludeCheck.cmake
    DEPENDS ${sources} ${list_file} ${PROJECT_SOURCE_DIR}/cmake/ZRModelIncludeCheck.cmake
    COMMENT "Checking that model sources include no window or GL headers")
  add_custom_target(model_include_check ALL DEPENDS ${stamp})
endfunction()

# zr_benchmark(<name> SOURCE_DIRS <dirs> [LINKS <libs>]): a Google Benchmark program of a
# deliverable's benchmarks/ folder. Built only with -DZR_BUILD_BENCHMARKS=ON; never run by CTest.
function(zr_benchmark name)
  if(NOT ZR_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCE_DIRS;SOURCES;LINKS" ${ARGN})
  find_package(benchmark REQUIRED)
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
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${A_INCLUDE_DIRS})
  target_compile_definitions(${name} PRIVATE ${A_DEFINITIONS})
  target_link_libraries(${name} PRIVATE ${A_LINKS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -g)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
