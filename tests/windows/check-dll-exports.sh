#!/bin/sh
# The DLL must be a PE file of the build's architecture (objdump's format name: pei-i386 or
# pei-x86-64) whose export table holds exactly the entry points of the list the code and the
# build take them from (shell/EntryPointList.h), undecorated, and nothing else. The names are
# read from the list itself, not from the .def file the build made of it, so a fault in that
# making shows here.
#   check-dll-exports.sh OBJDUMP FORMAT DLL ENTRY_POINT_LIST
objdump=$1
format=$2
dll=$3
list=$4
"$objdump" -f "$dll" | grep -q "file format $format\$" || { echo "$dll: not a $format file"; exit 1; }
actual=$("$objdump" -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
         sed -n 's/^[[:space:]]*\[[[:space:]]*[0-9]*\][[:space:]]*//p' | sort)
expected=$(sed -n 's/^NK_ENTRY_POINT(\([A-Za-z0-9_]*\),.*/\1/p' "$list" | sort)
if [ -z "$expected" ]; then
  echo "$list: no entry points"; exit 1
fi
if [ "$actual" != "$expected" ]; then
  echo "export table differs:"; echo "$actual"; echo "expected:"; echo "$expected"; exit 1
fi
echo "exports: $(echo "$actual" | tr '\n' ' ')"
