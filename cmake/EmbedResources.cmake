# velkora_embed_resources(TARGET out_cpp ENTRIES type name file ...)
#
# Writes a C++ source that holds each file as a byte array, in the table that
# plat::ProgramResources() returns (platform/kernel/resources.h). type is
# Bitmap, Icon, Dialog or Text; name is a number (found by id) or a name.
function(velkora_embed_resources target)
  cmake_parse_arguments(E "" "" "ENTRIES" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_table.cpp")
  set(files "")
  set(args "")
  list(LENGTH E_ENTRIES n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 3)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET E_ENTRIES ${i} type)
    list(GET E_ENTRIES ${j} name)
    list(GET E_ENTRIES ${k} file)
    get_filename_component(file "${file}" ABSOLUTE)
    list(APPEND files "${file}")
    list(APPEND args "${type}|${name}|${file}")
  endforeach()
  string(REPLACE ";" "," joined "${args}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} "-DOUT=${out}" "-DENTRIES=${joined}" -P "${CMAKE_SOURCE_DIR}/cmake/WriteResourceTable.cmake"
    DEPENDS ${files} "${CMAKE_SOURCE_DIR}/cmake/WriteResourceTable.cmake"
    COMMENT "Embedding resources for ${target}"
    VERBATIM)
  add_library(${target} OBJECT "${out}")
  target_link_libraries(${target} PRIVATE velkora_kernel)
endfunction()
