# velkora_wayland_protocols(TARGET xml...): runs each protocol's XML through
# wayland-scanner at build time and adds the client code to TARGET, whose
# sources then include "<name>-client-protocol.h". The scanner's code is C;
# it is built as C++ here, through a source that includes the header first
# so that the interfaces keep their C linkage.
find_package(PkgConfig REQUIRED)
pkg_get_variable(VELKORA_WAYLAND_SCANNER wayland-scanner wayland_scanner)
pkg_get_variable(VELKORA_WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)

function(velkora_wayland_protocols target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/protocols)
  file(MAKE_DIRECTORY ${out})
  foreach(xml IN LISTS ARGN)
    get_filename_component(name ${xml} NAME_WE)
    set(header ${out}/${name}-client-protocol.h)
    set(code ${out}/${name}-protocol.c)
    add_custom_command(OUTPUT ${header} ${code}
      COMMAND ${VELKORA_WAYLAND_SCANNER} client-header ${xml} ${header}
      COMMAND ${VELKORA_WAYLAND_SCANNER} private-code ${xml} ${code}
      DEPENDS ${xml} VERBATIM)
    set(unit ${out}/${name}-protocol.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${name}-client-protocol.h\"\n#include \"${name}-protocol.c\"\n")
    set_source_files_properties(${unit} PROPERTIES OBJECT_DEPENDS "${header};${code}" COMPILE_OPTIONS -Wno-attributes)
    target_sources(${target} PRIVATE ${unit} ${header})
  endforeach()
  target_include_directories(${target} PUBLIC ${out})
endfunction()
