# cmake -DNM=<nm> -DWINDOW=<archive> -DOUTPUT=<file> -P ListExports.cmake
# Writes the linker options that keep and export the window library, and nothing else.

# Appends to `symbols` those of the archive's definitions that match "<name> <kind>".
function(collect archive pattern)
  execute_process(COMMAND ${NM} --defined-only --extern-only --portability ${archive}
                  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" found "${listing}")
  list(FILTER found INCLUDE REGEX "^(${pattern}) ")
  list(TRANSFORM found REPLACE " .*" "")
  set(symbols ${symbols} ${found} PARENT_SCOPE)
endfunction()

set(name "[A-Za-z0-9_]*")
collect(${WINDOW} "${name} [TDBR]")
# Of the weak symbols, only the virtual tables, type records and template members of its classes.
collect(${WINDOW} "_Z(T[VIS]|NK?)[0-9]+(Ce[A-Z]|CMenuBar)${name} [VW]")

list(REMOVE_DUPLICATES symbols)
list(TRANSFORM symbols REPLACE ".+" "--require-defined=\\0 --export-dynamic-symbol=\\0\n")
file(WRITE ${OUTPUT} ${symbols})
