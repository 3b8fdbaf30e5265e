# The plug-in module's export lists, made at configure time from the one list of entry
# points, shell/EntryPointList.h:
#   NK_ENTRY_POINT_DEF             the DLL's .def file: each export under its plain name,
#                                  aliased to the stdcall symbol the 32-bit compiler decorates
#                                  ("Name=Name@bytes"; nk_def_file_for_target drops the
#                                  decorations for a 64-bit build)
#   NK_ENTRY_POINT_VERSION_SCRIPT  the native module's linker version script: the entry points
#                                  global, everything else local, so the shared object exports
#                                  the seven names and nothing else, as the DLL does
# Editing the list configures the build again.

set(NK_ENTRY_POINT_LIST ${CMAKE_SOURCE_DIR}/shell/EntryPointList.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NK_ENTRY_POINT_LIST})

# Every entry is one line "NK_ENTRY_POINT(name, argumentBytes, ...".
file(STRINGS ${NK_ENTRY_POINT_LIST} nk_entries REGEX "^NK_ENTRY_POINT\\(")
set(nk_def_exports "")
set(nk_script_names "")
foreach(entry IN LISTS nk_entries)
  if(NOT entry MATCHES "^NK_ENTRY_POINT\\(([A-Za-z_][A-Za-z0-9_]*), *([0-9]+),")
    message(FATAL_ERROR "${NK_ENTRY_POINT_LIST}: an entry without a name and argument bytes: "
                        "${entry}")
  endif()
  string(APPEND nk_def_exports "    ${CMAKE_MATCH_1}=${CMAKE_MATCH_1}@${CMAKE_MATCH_2}\n")
  string(APPEND nk_script_names "    ${CMAKE_MATCH_1};\n")
endforeach()
if(nk_def_exports STREQUAL "")
  message(FATAL_ERROR "${NK_ENTRY_POINT_LIST} lists no entry point")
endif()

# Each file is written only when its text changes, so that configuring again relinks nothing.
function(nk_write_if_changed path text)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

set(NK_ENTRY_POINT_DEF ${CMAKE_BINARY_DIR}/exports/QMStaffSetPanel.def)
nk_write_if_changed(${NK_ENTRY_POINT_DEF} "LIBRARY QMStaffSetPanel.dll\nEXPORTS\n${nk_def_exports}")
set(NK_ENTRY_POINT_VERSION_SCRIPT ${CMAKE_BINARY_DIR}/exports/QMStaffSetPanel.version-script)
nk_write_if_changed(${NK_ENTRY_POINT_VERSION_SCRIPT}
                    "{\n  global:\n${nk_script_names}  local: *;\n};\n")
