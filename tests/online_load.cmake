# The online load test: fifty rooms of four pages on one event loop, every room a computer game
# played to its end (a time limit of its own, and alone: its pacing and bounds are for a machine
# it does not share with the other tests).
if(TARGET zarvok-server)
  file(GLOB ONLINE_LOAD_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/online/load/*.cpp)
  add_executable(zarvok_online_load ${ONLINE_LOAD_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/online/online_client.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/online/online_fixture.cpp ${ZARVOK_TEST_SUPPORT})
  target_include_directories(zarvok_online_load PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_compile_options(zarvok_online_load PRIVATE ${ZARVOK_WARNINGS})
  target_compile_definitions(zarvok_online_load PRIVATE
    ZARVOK_SCRIPT_BIN="$<TARGET_FILE:zarvok-script>"
    ZARVOK_SERVER_BIN="$<TARGET_FILE:zarvok-server>"
    ZARVOK_ROOM_BIN="$<TARGET_FILE:zarvok-room>"
    ZARVOK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZARVOK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(zarvok_online_load PRIVATE zarvok_server zarvok_headless GTest::gtest_main)
  add_dependencies(zarvok_online_load zarvok-script zarvok-server zarvok-room)
  gtest_discover_tests(zarvok_online_load DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 900 LABELS online RUN_SERIAL TRUE)
endif()
