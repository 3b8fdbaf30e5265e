# The Windows suite runs under Wine, each program through the build's wine-run (CTest's
# emulator). The unit test program exports the host functions, so the same program is the host
# when it runs under the name VARLUNE.exe or KESTRIN.exe, and no host at all under its own
# name. Each copy gets the plug-in DLL beside it.
set(NK_WINE_DIR ${CMAKE_BINARY_DIR}/wine)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(NK_PE_FORMAT pei-x86-64)
else()
  set(NK_PE_FORMAT pei-i386)
endif()

target_compile_definitions(unit_tests PRIVATE NK_PLUGIN_MODULE_PATH="QMStaffSetPanel.dll")
# The DLL's version resource is read back as Windows reads it. The version changes with every
# commit: only the file that reads it is told, so that a commit rebuilds only that file.
target_link_libraries(unit_tests PRIVATE version)
set(NK_VERSION_DEFINITIONS NK_VERSION="${NK_VERSION}" NK_FILE_VERSION="${NK_FILE_VERSION}"
    NK_FILE_VERSION_NUMBERS=${NK_FILE_VERSION_COMMAS} NK_PRERELEASE=${NK_PRERELEASE}
    NK_RELEASE_COPYRIGHT="${NK_COPYRIGHT}")
set_source_files_properties(windows/ModuleVersionTest.cpp PROPERTIES
  COMPILE_DEFINITIONS "${NK_VERSION_DEFINITIONS}")

add_custom_command(TARGET unit_tests POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NK_WINE_DIR}/as-varlune ${NK_WINE_DIR}/as-kestrin
          ${NK_WINE_DIR}/without-host
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:unit_tests> ${NK_WINE_DIR}/as-varlune/VARLUNE.exe
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:unit_tests> ${NK_WINE_DIR}/as-kestrin/KESTRIN.exe
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:unit_tests> ${NK_WINE_DIR}/without-host/unit_tests.exe
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:QMStaffSetPanel> ${NK_WINE_DIR}/as-varlune/
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:QMStaffSetPanel> ${NK_WINE_DIR}/as-kestrin/
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:QMStaffSetPanel> ${NK_WINE_DIR}/without-host/
  VERBATIM)

# The session every Windows test needs: a virtual display and a warm Wine server in the
# build's prefix (made the first time), stopped after the last test.
add_test(NAME wine_session_start COMMAND ${NK_WINE_RUN} --start-session)
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session TIMEOUT 300)
add_test(NAME wine_session_stop COMMAND ${NK_WINE_RUN} --stop-session)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session)

# A test program run under Wine: nk_wine_test(name directory program expectHost [LANE n]
# [ARGS arguments...]).
function(nk_wine_test name directory program expectHost)
  cmake_parse_arguments(PARSE_ARGV 4 arg "" "LANE" "ARGS")
  add_test(NAME ${name} COMMAND ${NK_WINE_RUN} ${program} ${arg_ARGS}
           WORKING_DIRECTORY ${NK_WINE_DIR}/${directory})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT NK_EXPECT_HOST=${expectHost} TIMEOUT 600)
  nk_on_wine_display(${name} LANE "${arg_LANE}")
endfunction()

# The cycles of opening and closing, loading and unloading take Wine two thirds of the
# program's time: they run in the second lane, beside the rest.
set(NK_CYCLE_TESTS InProcessPanelCycles.*:ModuleLoadCycles.*)
nk_wine_test(windows_unit_tests as-varlune VARLUNE.exe VARLUNE ARGS --gtest_filter=-${NK_CYCLE_TESTS})
nk_wine_test(windows_unit_tests_cycles as-varlune VARLUNE.exe VARLUNE LANE 2
             ARGS --gtest_filter=${NK_CYCLE_TESTS})
nk_wine_test(windows_binding_kestrin as-kestrin KESTRIN.exe KESTRIN
             ARGS --gtest_filter=WindowsHostBinding.*)
nk_wine_test(windows_binding_without_host without-host unit_tests.exe NONE
             ARGS --gtest_filter=WindowsHostBinding.*)
# What the list view does with the tip style when the mouse rests on a row, alone: the
# measurement the panel's tips and the scenarios' hovering stand on.
nk_wine_test(windows_list_view_info_tip as-varlune VARLUNE.exe VARLUNE
             ARGS --gtest_filter=WineListViewInfoTip.*)

add_test(NAME windows_dll_exports
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/check-dll-exports.sh
                 ${CMAKE_OBJDUMP} ${NK_PE_FORMAT} $<TARGET_FILE:QMStaffSetPanel>
                 ${CMAKE_SOURCE_DIR}/shell/EntryPointList.h)

# The interactive host driven by real X input (xdotool) on the session's display.
add_test(NAME windows_try_real_input
         COMMAND ${NK_WINE_RUN} --env bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/try-real-input.sh
                 ${NK_WINE_RUN}
                 $<TARGET_FILE:VARLUNE> ${CMAKE_CURRENT_SOURCE_DIR}/windows/try-real-input.expected
                 ${CMAKE_BINARY_DIR}/try-real-input
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(windows_try_real_input PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
nk_on_wine_display(windows_try_real_input)

# The release as an engraver gets it: the archive made, unpacked, checked against SHA256SUMS
# and its DLL loaded; and the DLL built again elsewhere, which must give the build's bytes.
add_test(NAME release_archive COMMAND ${NK_RELEASE_ARCHIVE_COMMAND})
set_tests_properties(release_archive PROPERTIES FIXTURES_SETUP release_archive
                     RESOURCE_LOCK release_sums)
add_test(NAME release_archive_unpacked
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/release/packaged-dll.sh
                 ${NK_DIST_DIR}/${NK_RELEASE_NAME}.zip ${CMAKE_BINARY_DIR} ${NK_WINE_RUN}
                 ${CMAKE_SOURCE_DIR} ${NK_VERSION})
set_tests_properties(release_archive_unpacked PROPERTIES FIXTURES_REQUIRED release_archive)
nk_on_wine_display(release_archive_unpacked)
get_filename_component(NK_TOOLCHAIN_NAME ${CMAKE_TOOLCHAIN_FILE} NAME)
add_test(NAME release_dll_reproducible
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/release/reproducible-dll.sh ${CMAKE_SOURCE_DIR}
                 ${CMAKE_BINARY_DIR}/reproducible ${NK_TOOLCHAIN_NAME}
                 ${NK_PLUGIN_FOLDER}/$<TARGET_FILE_NAME:QMStaffSetPanel>
                 $<TARGET_FILE:QMStaffSetPanel>)
set_tests_properties(release_dll_reproducible PROPERTIES TIMEOUT 1200)

# The panel's pictures (./run screenshots): scenarios run in a desktop window of Wine's own,
# so that the panel has its caption and frame, saving screenshots in build/screenshots/. Their
# transcripts are checked as every scenario's; not part of the suite (the label is left out).
# Wine's explorer would take a Unix path for a switch of its own: the paths go on drive Z:.
set(NK_SCREENSHOTS ${CMAKE_SOURCE_DIR}/build/screenshots)
file(MAKE_DIRECTORY ${NK_SCREENSHOTS})
foreach(name demo display-144 guide chooser-display-144)
  set(scenario ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/${name}.scenario)
  add_test(NAME screenshots_${name}
           COMMAND ${CMAKE_COMMAND}
                   "-DRUNNER=${NK_WINE_RUN} explorer /desktop=varlune,1024x768 $<TARGET_FILE:VARLUNE>"
                   -DSCENARIO=Z:${scenario} "-DOPTIONS=--screenshots Z:${NK_SCREENSHOTS}"
                   -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/scenarios/${name}.expected
                   -DACTUAL=${NK_SCREENSHOTS}/transcript-${name}.txt
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/CheckScenario.cmake)
  set_tests_properties(screenshots_${name} PROPERTIES LABELS screenshots)
endforeach()
nk_on_wine_display(screenshots_demo screenshots_guide)
nk_on_wine_display(screenshots_display-144 screenshots_chooser-display-144 DPI 144)

# The setup program made, then installed into two hosts side by side and removed again under
# Wine, with the build's program that runs commands as Windows runs them.
if(NK_SETUP_PROGRAM)
  add_executable(as-windows windows/AsWindows.cpp)
  target_link_options(as-windows PRIVATE -municode)
  target_link_libraries(as-windows PRIVATE nk_warnings)
  add_test(NAME setup_program COMMAND ${NK_SETUP_PROGRAM_COMMAND})
  set_tests_properties(setup_program PROPERTIES FIXTURES_SETUP setup_program
                       RESOURCE_LOCK release_sums)
  add_test(NAME setup_program_two_hosts
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/release/setup-program.sh ${NK_WINE_RUN}
                   ${NK_SETUP_PROGRAM} $<TARGET_FILE:as-windows>
                   ${NK_WIN32_BUILD_DIR}/$<TARGET_FILE_NAME:VARLUNE>
                   ${NK_WIN32_BUILD_DIR}/${NK_PLUGIN_FOLDER}/$<TARGET_FILE_NAME:QMStaffSetPanel>
                   $<TARGET_FILE:VARLUNE> $<TARGET_FILE:QMStaffSetPanel>
                   ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/setup-two-hosts)
  set_tests_properties(setup_program_two_hosts PROPERTIES FIXTURES_REQUIRED setup_program
                       TIMEOUT 600)
  nk_on_wine_display(setup_program_two_hosts)
endif()
