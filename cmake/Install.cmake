# Installation, and the same layout in the build tree: every program in
# bin/, the stand-in compiler driver beside them and its run time under
# lib/zek-cross/<target>/<version>/, where the programs find it from their
# own directory wherever the tree lies. The tools that others start by the
# target-prefixed command name (riscv64-linux-kiv-vurlbind-12 ...) are also
# found under that name, through a relative symbolic link, so that a moved
# tree keeps working.

set(vurl_tools vurlmake vurlbind vurllink vurl vurlls vurlclean vurlname vurlprep vurlchop vurlkr)
set(vurl_programs)
foreach(tool ${vurl_tools})
  if(TARGET ${tool})
    list(APPEND vurl_programs ${tool})
  endif()
endforeach()

install(TARGETS ${vurl_programs} ${VURL_TARGET_NAME}-zek-${VURL_VERSION} RUNTIME DESTINATION bin)
# The run time as staged and compiled in the build tree; read-only, as the
# build driver expects of an installed run time.
install(DIRECTORY ${CMAKE_BINARY_DIR}/lib/zek-cross DESTINATION lib
        FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)

set(vurl_build_aliases)
foreach(tool ${vurl_programs})
  set(alias ${VURL_TARGET_NAME}-${tool}-${VURL_VERSION})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bin/${alias}
                     COMMAND ${CMAKE_COMMAND} -E create_symlink ${tool} ${alias}
                     WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
                     DEPENDS ${tool}
                     COMMENT "Naming ${tool} ${alias}")
  list(APPEND vurl_build_aliases ${CMAKE_BINARY_DIR}/bin/${alias})
  install(CODE "execute_process(COMMAND \${CMAKE_COMMAND} -E create_symlink ${tool} ${alias}
                                WORKING_DIRECTORY \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin
                                COMMAND_ERROR_IS_FATAL ANY)")
endforeach()
add_custom_target(vurl_tool_aliases ALL DEPENDS ${vurl_build_aliases})
