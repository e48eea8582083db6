# Run as a script (cmake -DSOURCE_DIR=... -P CheckLayers.cmake): fails, naming
# each offending line, when a source includes a header of a layer it may not
# use, or a product or benchmark builds a file of the tests. The build enforces the same through each layer's include root; this
# says so before anything compiles, and also covers the saver, the engine and
# the symmetric stereograms, which see the platform only through the Windows
# 3.x headers, or not at all.
cmake_minimum_required(VERSION 3.25)

set(below_kernel win16)
set(below_image kernel ${below_kernel})
set(below_device image ${below_image})
set(below_gdi device ${below_device})
set(below_user gdi ${below_gdi})
set(below_commdlg user ${below_user})
set(below_headless device image kernel win16)
set(below_x11 device image kernel win16)
set(below_wayland device image kernel win16)
set(below_start commdlg user gdi device image kernel headless x11 wayland win16)
set(layers kernel image device gdi user commdlg headless x11 wayland start)
set(platform_folders ${layers} win16)

set(problems "")

# check_folder(folder own allowed...): each quoted include in the folder's
# sources that names a platform folder must name own or an allowed one.
function(check_folder folder own)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
      string(REGEX REPLACE "/.*$" "" top "${header}")
      if(header MATCHES "\\.\\.")
        string(APPEND problems "${shown}: includes \"${header}\" by a relative path\n")
      elseif(header MATCHES "/" AND top IN_LIST platform_folders AND NOT top STREQUAL own
             AND NOT top IN_LIST ARGN)
        list(JOIN ARGN ", " allowed)
        string(APPEND problems "${shown}: includes \"${header}\", a layer it may not use (it may use: ${allowed})\n")
      endif()
    endforeach()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS layers)
  check_folder(platform/${layer} ${layer} ${below_${layer}})
endforeach()
check_folder(SAVERS saver win16)
check_folder(engine engine)
check_folder(sirds sirds)

# Products and benchmarks build nothing from the tests.
foreach(folder tools bench)
  file(GLOB_RECURSE build_files "${SOURCE_DIR}/${folder}/CMakeLists.txt")
  foreach(build_file IN LISTS build_files)
    file(STRINGS "${build_file}" uses REGEX "tests/")
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${build_file}")
    foreach(use IN LISTS uses)
      string(APPEND problems "${shown}: builds from the tests: ${use}\n")
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes across the layers:\n${problems}")
endif()
