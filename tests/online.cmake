# Online rooms: zarvok-server on a free loopback port with a temporary data folder, its rooms
# driven by WebSocket clients of the test code (Boost.Beast), screens compared with the runner's.
# zarvok_online_program(NAME SOURCES...): a test program of the rooms, which knows where the
# programs it starts are.
function(zarvok_online_program name)
  add_executable(${name} ${ARGN} ${ZARVOK_TEST_SUPPORT})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  target_compile_options(${name} PRIVATE ${ZARVOK_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    ZARVOK_SCRIPT_BIN="$<TARGET_FILE:zarvok-script>"
    ZARVOK_SERVER_BIN="$<TARGET_FILE:zarvok-server>"
    ZARVOK_ROOM_BIN="$<TARGET_FILE:zarvok-room>"
    ZARVOK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZARVOK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE zarvok_server zarvok_headless GTest::gtest_main)
  add_dependencies(${name} zarvok-script zarvok-server zarvok-room)
endfunction()

if(TARGET zarvok-server)
  file(GLOB ONLINE_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/online/*.cpp)
  zarvok_online_program(zarvok_online_tests ${ONLINE_TEST_SOURCES})
  gtest_discover_tests(zarvok_online_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 LABELS online)
else()
  # Without Boost the server is not built: the online tests fail and say why.
  add_test(NAME online_server_missing
           COMMAND sh -c "echo 'zarvok-server was not built: Boost (libboost-dev) is missing'; exit 1")
  set_tests_properties(online_server_missing PROPERTIES LABELS online)
endif()
