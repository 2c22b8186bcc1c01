# harrows_library(<name> <dependency>...)
# A static library of every source in the current folder.
function(harrows_library name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
