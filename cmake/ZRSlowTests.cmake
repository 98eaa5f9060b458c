# Marks single tests of a test program as slow: they get the CTest label "slow" beside the
# program's own labels, so a quick run can leave them out (ctest -LE slow).
#
# zr_slow_tests(<test program> <test name>...)
# Test programs list their tests when CTest runs; the labels are set by a file that CTest reads
# after that listing.

include_guard(GLOBAL)

function(zr_slow_tests target)
  if(NOT TARGET ${target})
    return()
  endif()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_slow.cmake)
  set(content "")
  foreach(test IN LISTS ARGN)
    string(APPEND content "set_tests_properties(\"${test}\" PROPERTIES LABELS slow)\n")
  endforeach()
  file(WRITE ${file} "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
