# Which build this is, from the project's one version (project() in CMakeLists.txt: the
# version the work heads for, which the change log's top section names) and from git:
# - the commit tagged v<version> is that release: NK_VERSION 1.1.0, file version 1.1.0.0;
# - any other commit is a build between releases: NK_VERSION 1.1.0-dev.N, N the commits
#   since the last release's tag (v1.0.0), and its file version is that release's number with
#   N as the fourth field (1.0.0.N), so that Windows orders it after the release it follows
#   and before the one it heads for; it is marked as a pre-release;
# - without git or a release tag (a copy of the sources): 1.1.0-dev, file version 0.0.0.0.
# The same commit gives the same version wherever it is built, so the same bytes; a copy of
# the sources without git is told with -DNK_DESCRIBED=... what NK_DESCRIBED_BY, run in the
# sources, prints.
#   NK_VERSION            the version as the names of files and the installed-programs entry
#                         show it
#   NK_FILE_VERSION       its four numbers, a.b.c.d
#   NK_FILE_VERSION_COMMAS  the same with commas, as a version resource takes them
#   NK_PRERELEASE         1 for a build between releases, else 0
#   NK_FILE_FLAGS         the version resource's flags: VS_FF_PRERELEASE between releases
set(NK_VERSION ${PROJECT_VERSION}-dev)
set(NK_FILE_VERSION 0.0.0.0)
set(NK_PRERELEASE 1)

set(NK_DESCRIBED_BY "git describe --tags --long --match v[0-9]*.[0-9]*.[0-9]*")
find_package(Git QUIET)
if(DEFINED NK_DESCRIBED)
  set(described ${NK_DESCRIBED})
elseif(GIT_FOUND)
  string(REPLACE " " ";" command "${NK_DESCRIBED_BY}")
  list(REMOVE_AT command 0)
  execute_process(COMMAND ${GIT_EXECUTABLE} ${command}
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE described
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  # A commit made or a tag set makes the build ask again.
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --git-path logs/HEAD --git-path packed-refs
                          --git-path HEAD
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE git_files ERROR_QUIET)
  string(REPLACE "\n" ";" git_files "${git_files}")
  foreach(file ${git_files})
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
    if(EXISTS ${file})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    endif()
  endforeach()
endif()

if(described MATCHES "^v([0-9]+\\.[0-9]+\\.[0-9]+)-([0-9]+)-g[0-9a-f]+$")
  set(released ${CMAKE_MATCH_1})
  set(since ${CMAKE_MATCH_2})
  if(since EQUAL 0 AND released VERSION_EQUAL PROJECT_VERSION)
    set(NK_VERSION ${PROJECT_VERSION})
    set(NK_FILE_VERSION ${PROJECT_VERSION}.0)
    set(NK_PRERELEASE 0)
  else()
    if(NOT PROJECT_VERSION VERSION_GREATER released)
      message(WARNING "The project's version, ${PROJECT_VERSION}, is not above the last "
                      "release, ${released}: name the next version in CMakeLists.txt and at "
                      "the top of CHANGELOG.md")
    endif()
    set(NK_VERSION ${PROJECT_VERSION}-dev.${since})
    set(NK_FILE_VERSION ${released}.${since})
  endif()
endif()
string(REPLACE "." "," NK_FILE_VERSION_COMMAS ${NK_FILE_VERSION})
if(NK_PRERELEASE)
  set(NK_FILE_FLAGS VS_FF_PRERELEASE)
else()
  set(NK_FILE_FLAGS 0)
endif()
message(STATUS "This build is version ${NK_VERSION} (file version ${NK_FILE_VERSION})")
