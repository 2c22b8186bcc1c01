# cmake -DNM=<nm> -DARCHIVE=<archive> -DOUTPUT=<file> -P ListExports.cmake
# Writes the linker options that keep and export the window library, and nothing else.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${NM} --defined-only --extern-only --portability ${ARCHIVE}
                OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" symbols "${listing}")

set(name "[A-Za-z0-9_]*")
set(strong "${name} [TDBR]")
# Of the weak symbols, only the virtual tables, type records and template members of its classes.
set(weak "_Z(T[VIS]|NK?)[0-9]+(Ce[A-Z]|CMenuBar)${name} [VW]")
list(FILTER symbols INCLUDE REGEX "^(${strong}|${weak}) ")
list(TRANSFORM symbols REPLACE " .*" "")
list(REMOVE_DUPLICATES symbols)

list(TRANSFORM symbols REPLACE ".+" "--require-defined=\\0 --export-dynamic-symbol=\\0\n")
file(WRITE ${OUTPUT} ${symbols})
