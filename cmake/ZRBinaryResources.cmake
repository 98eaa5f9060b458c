# Typed binary resources of a deliverable: every file res/<TYPE>/<number>.<ext> (for example
# res/DIALOG/2919.xrc, res/AVI/2979.gif, res/CURSOR/2126.png) is compiled into the module as
# resource <number> of type <TYPE>, found at run time with zr::FindBinaryResource; a file named
# otherwise (res/SHADER/GAUSSIANRGBA_ROTATABLE9.VERT) is the resource of that whole file name,
# found with zr::FindNamedBinaryResource.
include_guard(GLOBAL)

# zr_add_binary_resources(<target>): adds the generated source to the target when res/ has
# typed resource folders.
function(zr_add_binary_resources target)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/res/*/*)
  if(NOT files)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  set(program false)
  if(type STREQUAL "EXECUTABLE")
    set(program true)
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_BinaryResources.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DMODULE=${target} -DOUT=${out} -DPROGRAM=${program} "-DFILES=${files}"
            -P ${PROJECT_SOURCE_DIR}/cmake/ZRBinaryResourceSource.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/ZRBinaryResourceSource.cmake
    COMMENT "Binary resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  # The generated table stays out of unity batches: its names are file-local by design.
  set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_link_libraries(${target} PRIVATE PlatformWin32)
endfunction()
