# Writes a text file as Windows programs expect one: every line ended by CR LF, its
# @VARIABLES@ filled in from the -D definitions given (a variable not given is an error, so a
# placeholder never reaches an engraver empty).
#   cmake -DIN=file -DOUT=file [-DPROJECT_VERSION=1.0.0 ...] -P WindowsText.cmake
file(READ ${IN} text)
string(REGEX MATCHALL "@[A-Za-z_][A-Za-z_0-9]*@" placeholders "${text}")
foreach(placeholder ${placeholders})
  string(REGEX REPLACE "^@(.*)@$" "\\1" variable ${placeholder})
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${IN} names ${placeholder}, which was not given")
  endif()
endforeach()
string(CONFIGURE "${text}" text @ONLY)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
