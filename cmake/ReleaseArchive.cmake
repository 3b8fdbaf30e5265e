# Makes the release archive of one Windows build: DIST/NAME.zip holding, in a folder of the
# archive's name, the DLL, the engraver's documents (README.txt, LICENSE.txt, guide.html, from
# the build's documents folder) and the change log; and enters the zip's SHA-256 and the DLL's
# (as it unpacks) in DIST/SHA256SUMS, replacing the lines of an earlier archive of the same
# name. Every file gets the last commit's time and the same permissions, and the entries a
# fixed order, so the same commit gives the same zip.
#   cmake -DDLL=file -DNAME=QMStaffSetPanel-1.0.0-win64 -DSOURCE_DIR=dir -DDOCUMENTS=dir
#         -DDIST=dir -P ReleaseArchive.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Sha256Sums.cmake)
set(documents ${DOCUMENTS}/README.txt ${DOCUMENTS}/LICENSE.txt ${DOCUMENTS}/guide.html)
foreach(document ${documents})
  if(NOT EXISTS ${document})
    message(FATAL_ERROR "${document} is missing: no release without it (target engraver_documents)")
  endif()
endforeach()
execute_process(COMMAND git -C ${SOURCE_DIR} log -1 --format=%ct
                OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE no_git)
if(no_git OR NOT stamp)
  set(stamp 0)
endif()

set(stage ${DIST}/stage-${NAME})
file(REMOVE_RECURSE ${stage})
file(COPY ${DLL} ${documents} ${SOURCE_DIR}/CHANGELOG.md DESTINATION ${stage}/${NAME}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                           WORLD_READ WORLD_EXECUTE)
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${stage} ${stage}/${NAME}/*)
list(APPEND entries ${NAME})
list(SORT entries)
execute_process(COMMAND touch -h -d @${stamp} ${entries} WORKING_DIRECTORY ${stage}
                COMMAND_ERROR_IS_FATAL ANY)

# The zip lists files alone (-D), in name order, without the extra fields of Unix owners and
# times (-X); its times are read as UTC.
list(FILTER entries EXCLUDE REGEX "^${NAME}$")
set(files "")
foreach(entry ${entries})
  if(NOT IS_DIRECTORY ${stage}/${entry})
    string(APPEND files "${entry}\n")
  endif()
endforeach()
file(WRITE ${stage}.list "${files}")
file(REMOVE ${DIST}/${NAME}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -X -D -q ${DIST}/${NAME}.zip -@
                INPUT_FILE ${stage}.list WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)

nk_enter_sha256(${DIST}/SHA256SUMS ${DIST}/${NAME}.zip ${NAME}.zip)
nk_enter_sha256(${DIST}/SHA256SUMS ${stage}/${NAME}/QMStaffSetPanel.dll ${NAME}/QMStaffSetPanel.dll)
file(REMOVE_RECURSE ${stage} ${stage}.list)
file(SIZE ${DIST}/${NAME}.zip size)
file(SHA256 ${DIST}/${NAME}.zip zip_sum)
message("${DIST}/${NAME}.zip: ${size} bytes, SHA-256 ${zip_sum}")
