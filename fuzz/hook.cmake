# Included at the main project's project() call by fuzz/build.sh: once the
# main project has defined its libraries, the fuzz targets are added.
set(VURL_FUZZ ON)
cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL include
                                         [[${CMAKE_CURRENT_LIST_DIR}/CMakeLists.txt]])")
