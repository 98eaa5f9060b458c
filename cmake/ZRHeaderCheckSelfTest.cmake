# Script: proves that the header check refuses a header that is not self-contained and names it,
# and passes the deliverable's other header. A throw-away project in WORK declares one library
# with the tree's own helpers and builds it; WORK is removed afterwards.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/Scratch/source)
file(WRITE ${WORK}/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.25)\n"
     "project(HeaderCheckSelfTest CXX)\n"
     "set(CMAKE_CXX_STANDARD 20)\n"
     "include(${CMAKE_DIR}/ZRTargets.cmake)\n"
     "add_subdirectory(Scratch)\n")
file(WRITE ${WORK}/Scratch/CMakeLists.txt "zr_library(Scratch SOURCE_DIRS source)\n")
file(WRITE ${WORK}/Scratch/source/Scratch.cpp "#include \"ScratchGood.h\"\n")
file(WRITE ${WORK}/Scratch/source/ScratchGood.h
     "#pragma once\n#include <cstddef>\ninline std::size_t Twice(std::size_t n) { return 2 * n; }\n")
# size_t without an include: compiles only where another header came first.
file(WRITE ${WORK}/Scratch/source/ScratchSize.h
     "#pragma once\ninline size_t Half(size_t n) { return n / 2; }\n")
# The same fault in a header that another includes first: it gets no unit of its own, and is
# still compiled alone, as the first thing of the other's unit.
file(WRITE ${WORK}/Scratch/source/ScratchInner.h
     "#pragma once\ninline size_t Third(size_t n) { return n / 3; }\n")
file(WRITE ${WORK}/Scratch/source/ScratchOuter.h
     "// Outer.\n#pragma once\n#include \"ScratchInner.h\"\n#include <cstddef>\n")

set(failures "")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK} -B ${WORK}/build -G Ninja
                        -DCMAKE_CXX_COMPILER=${CXX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
if(NOT rc EQUAL 0)
  list(APPEND failures "the scratch project did not configure:\n${text}")
else()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target header_check -- -k 0
                  RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(rc EQUAL 0)
    list(APPEND failures "a header using size_t without an include passed the check")
  endif()
  foreach(name ScratchSize.h ScratchInner.h)
    string(FIND "${text}" "${name}" at)
    if(at LESS 0)
      list(APPEND failures "the failure does not name ${name}:\n${text}")
    endif()
  endforeach()
  string(REGEX MATCH "FAILED[^\n]*ScratchGood" good "${text}")
  if(good)
    list(APPEND failures "the self-contained header was refused:\n${text}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK})
if(failures)
  list(JOIN failures "\n" msg)
  message(FATAL_ERROR "${msg}")
endif()
message(STATUS "The header check refuses a header that is not self-contained")
