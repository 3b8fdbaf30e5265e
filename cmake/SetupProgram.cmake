# Makes the setup program, which carries the plug-in for both architectures and the engraver's
# documents, and enters its SHA-256 in DIST/SHA256SUMS beside the archives'.
#   cmake -DNSIS_SCRIPT=file -DVERSION=1.1.0 -DFILE_VERSION=1.1.0.0 -DPUBLISHER=text
#         -DCOPYRIGHT=text -DPLUGIN_FOLDER=Plug-ins -DDLL32=file -DDLL64=file -DDOCUMENTS=folder
#         -DWORK=dir -DDIST=dir -P SetupProgram.cmake
# Its icon is made in WORK from the picture source beside the script (icon.txt).
foreach(dll ${DLL32} ${DLL64})
  if(NOT EXISTS ${dll})
    message(FATAL_ERROR "${dll} is missing: the setup program carries both plug-ins, so both "
                        "Windows builds come first (./run package builds them)")
  endif()
endforeach()
set(documents ${DOCUMENTS}/README.txt ${DOCUMENTS}/LICENSE.txt ${DOCUMENTS}/guide.html)

# What Windows' list of installed programs shows as the size: the plug-in and its documents.
set(documents_bytes 0)
foreach(file ${documents})
  file(SIZE ${file} bytes)
  math(EXPR documents_bytes "${documents_bytes} + ${bytes}")
endforeach()
foreach(bits 32 64)
  file(SIZE ${DLL${bits}} bytes)
  math(EXPR size${bits} "(${bytes} + ${documents_bytes} + 1023) / 1024")
endforeach()

get_filename_component(installer ${NSIS_SCRIPT} DIRECTORY)
execute_process(COMMAND sh ${installer}/make-icon.sh ${installer}/icon.txt ${WORK}/setup.ico
                COMMAND_ERROR_IS_FATAL ANY)

set(name QMStaffSetPanel-${VERSION}-setup.exe)
get_filename_component(dll_name ${DLL64} NAME)
execute_process(COMMAND makensis -V2 -DVERSION=${VERSION} -DFILE_VERSION=${FILE_VERSION}
                        "-DPUBLISHER=${PUBLISHER}" -DICON=${WORK}/setup.ico
                        "-DCOPYRIGHT=${COPYRIGHT}"
                        -DPLUGIN_FOLDER=${PLUGIN_FOLDER} -DDLL_FILE=${dll_name}
                        -DDLL32=${DLL32} -DDLL64=${DLL64} -DDOCUMENTS=${DOCUMENTS}
                        -DSIZE32_KB=${size32} -DSIZE64_KB=${size64} -DOUTFILE=${DIST}/${name}
                        ${NSIS_SCRIPT}
                COMMAND_ERROR_IS_FATAL ANY)
include(${CMAKE_CURRENT_LIST_DIR}/Sha256Sums.cmake)
nk_enter_sha256(${DIST}/SHA256SUMS ${DIST}/${name} ${name})
file(SIZE ${DIST}/${name} size)
message("${DIST}/${name}: ${size} bytes")
