# Helpers shared by the build files of the libraries, programs and tests.

# vurl_library(<name> <dir> [DEPENDS <lib>...])
# A static library of every .cc in <dir> (not its subdirectories). A directory
# with no sources yet gives an interface library, so dependents link either way.
function(vurl_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cc)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# vurl_program(<name> SOURCES <file>... [LIBS <lib>...])
# The run-time libraries, C's included, are linked in, into a
# position-independent program: it starts without loading and relocating
# shared libraries, which is a good part of the time a short run takes (the
# sanitizers want the shared ones). The programs use none of the C
# library's parts that load modules at run time (user and host databases,
# character set conversion, locales).
function(vurl_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT VURL_SANITIZE)
    target_link_options(${name} PRIVATE -static-pie)
  endif()
endfunction()
