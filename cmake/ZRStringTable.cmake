# Script: turns string tables (res/*.str) into a source that registers them when the
# module loads. A table line is: <number> "<text as a C string literal body>"; lines that
# are empty or start with # are skipped. Texts are UTF-8.
if(NOT PROGRAM)
  set(PROGRAM false)
endif()
set(entries "")
foreach(table IN LISTS TABLES)
  file(STRINGS ${table} lines ENCODING UTF-8)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#.*)?$")
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*([0-9]+)[ \t]+\"(.*)\"[ \t]*$")
      message(FATAL_ERROR "${table}: bad string table line: ${line}")
    endif()
    string(APPEND entries "    {${CMAKE_MATCH_1}u, \"${CMAKE_MATCH_2}\"},\n")
  endforeach()
endforeach()
set(content "// Generated from the string tables of ${MODULE}; do not edit.
#include \"ZRResourceTable.h\"

namespace
{
const zr::StringResource kStrings[] = {
${entries}};
const zr::StringTableRegistration kRegistration(\"${MODULE}\", kStrings,
                                                 sizeof(kStrings) / sizeof(kStrings[0]), ${PROGRAM});
} // namespace
")
file(WRITE ${OUT}.tmp "${content}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
