# Writes a text file with its @VARIABLES@ filled in from the -D definitions given (a variable
# not given is an error, so a placeholder never reaches an engraver empty); with -DCRLF=ON
# every line ends in CR LF, as Windows programs expect a text file.
#   cmake -DIN=file -DOUT=file [-DCRLF=ON] [-DNK_VERSION=1.1.0 ...] -P FillIn.cmake
file(READ ${IN} text)
string(REGEX MATCHALL "@[A-Za-z_][A-Za-z_0-9]*@" placeholders "${text}")
foreach(placeholder ${placeholders})
  string(REGEX REPLACE "^@(.*)@$" "\\1" variable ${placeholder})
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${IN} names ${placeholder}, which was not given")
  endif()
endforeach()
string(CONFIGURE "${text}" text @ONLY)
if(CRLF)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
endif()
file(WRITE ${OUT} "${text}")
