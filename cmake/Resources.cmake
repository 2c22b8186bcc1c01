find_program(WINDRES x86_64-w64-mingw32-windres REQUIRED)

# harrows_resources(<target> SCRIPT <file.rc> FUNCTION <name> [SEARCH <dir>...] [DEPENDS <file>...])
# Compiles a resource script into an object library whose `platform::ResourceFile <name>()` gives
# the embedded result. SEARCH lists further folders for the files that the script names.
function(harrows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT;FUNCTION" "SEARCH;DEPENDS")
  cmake_path(ABSOLUTE_PATH arg_SCRIPT)
  set(compiled ${CMAKE_CURRENT_BINARY_DIR}/${target}.res)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  list(TRANSFORM arg_SEARCH PREPEND -I)

  add_custom_command(
    OUTPUT ${compiled}
    COMMAND ${WINDRES} --preprocessor=cpp --preprocessor-arg=-xc -c 65001 -O res
            --preprocessor-arg=-MMD --preprocessor-arg=-MF${compiled}.d
            --preprocessor-arg=-MQ${compiled}
            -I${PROJECT_SOURCE_DIR} ${arg_SEARCH} -i ${arg_SCRIPT} -o ${compiled}
    DEPENDS ${arg_SCRIPT} ${arg_DEPENDS}
    DEPFILE ${compiled}.d
    VERBATIM)

  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_resources.cpp.in ${source} @ONLY)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${compiled})
  add_library(${target} OBJECT ${source} ${compiled})
endfunction()
