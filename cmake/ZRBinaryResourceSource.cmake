# Script: turns typed resource files (res/<TYPE>/<number>.<ext>, or res/<TYPE>/<NAME> for a
# resource found by its name, extension included) into a source that registers their bytes
# when the module loads.
if(NOT PROGRAM)
  set(PROGRAM false)
endif()
set(arrays "")
set(entries "")
set(index 0)
foreach(f IN LISTS FILES)
  get_filename_component(name ${f} NAME_WE)
  get_filename_component(fullname ${f} NAME)
  get_filename_component(dir ${f} DIRECTORY)
  get_filename_component(type ${dir} NAME)
  if(name MATCHES "^[0-9]+$")
    set(id "${name}u")
    set(label "")
  elseif(fullname MATCHES "^[A-Za-z0-9_.-]+$")
    set(id "0u")
    set(label ", \"${fullname}\"")
  else()
    message(FATAL_ERROR "${f}: a resource file is named by its number or by letters, digits, _ . -")
  endif()
  file(READ ${f} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){32})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "const unsigned char kData${index}[] = {\n    ${bytes}0};\n")
  string(APPEND entries "    {\"${type}\", ${id}, kData${index}, ${size}u${label}},\n")
  math(EXPR index "${index} + 1")
endforeach()
set(content "// Generated from the typed resources of ${MODULE}; do not edit.
#include \"ZRResourceTable.h\"

namespace
{
${arrays}
const zr::BinaryResource kBinaryResources[] = {
${entries}};
const zr::BinaryResourceRegistration kBinaryRegistration(
    \"${MODULE}\", kBinaryResources, sizeof(kBinaryResources) / sizeof(kBinaryResources[0]), ${PROGRAM});
} // namespace
")
file(WRITE ${OUT}.tmp "${content}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
