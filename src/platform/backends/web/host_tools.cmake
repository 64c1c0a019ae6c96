# The stroked-font encoder must run on the build machine, not in the browser: when the game is
# cross-compiled it is built at configure time with the build machine's own C++ compiler.
find_program(ZARVOK_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(ZARVOK_HOST_TOOL_DIR ${CMAKE_BINARY_DIR}/host)
file(MAKE_DIRECTORY ${ZARVOK_HOST_TOOL_DIR})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/hershey2cpp.cpp)
execute_process(
  COMMAND ${ZARVOK_HOST_CXX} -std=c++20 -O1 ${CMAKE_SOURCE_DIR}/tools/hershey2cpp.cpp
          -o ${ZARVOK_HOST_TOOL_DIR}/hershey2cpp
  RESULT_VARIABLE host_result)
if(NOT host_result EQUAL 0)
  message(FATAL_ERROR "cannot build hershey2cpp with ${ZARVOK_HOST_CXX}")
endif()
add_executable(hershey2cpp IMPORTED)
set_target_properties(hershey2cpp PROPERTIES IMPORTED_LOCATION ${ZARVOK_HOST_TOOL_DIR}/hershey2cpp)
