# SHA256SUMS as sha256sum writes and checks it: one line "HASH  NAME" per file, in name
# order. nk_enter_sha256(SUMS FILE NAME) enters FILE's hash under NAME, replacing the line of
# an earlier file of that name, so that making a release file again leaves one line for it.
# Run as a script it does the same for one file:
#   cmake -DSUMS=build/dist/SHA256SUMS -DFILE=path -DNAME=name-in-the-list -P Sha256Sums.cmake
# The 32- and 64-bit builds enter their files side by side: one at a time, under a lock beside
# the release's folder (not in it), and the list replaced whole, so that a reader never finds
# it half written.
function(nk_enter_sha256 sums file name)
  get_filename_component(folder ${sums} DIRECTORY)
  file(LOCK ${folder}.lock GUARD FUNCTION)
  file(SHA256 ${file} hash)
  set(lines "")
  if(EXISTS ${sums})
    file(STRINGS ${sums} lines)
  endif()
  # Every line begins with a hash of 64 digits and two blanks: the name follows at 66.
  set(keyed "${name}\t${hash}  ${name}")
  foreach(line ${lines})
    string(SUBSTRING "${line}" 66 -1 listed)
    if(NOT listed STREQUAL name)
      list(APPEND keyed "${listed}\t${line}")
    endif()
  endforeach()
  list(SORT keyed)
  list(TRANSFORM keyed REPLACE "^[^\t]*\t" "")
  list(JOIN keyed "\n" text)
  file(WRITE ${sums}.new "${text}\n")
  file(RENAME ${sums}.new ${sums})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  nk_enter_sha256(${SUMS} ${FILE} ${NAME})
endif()
