# The online load test: fifty rooms of four pages on one event loop, every room a computer game
# played to its end (a time limit of its own, and alone: its pacing and bounds are for a machine
# it does not share with the other tests). Its program is made as the other online tests' are
# (online.cmake, read first).
if(TARGET zarvok-server)
  file(GLOB ONLINE_LOAD_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/online/load/*.cpp)
  zarvok_online_program(zarvok_online_load ${ONLINE_LOAD_SOURCES}
                        ${CMAKE_CURRENT_LIST_DIR}/online/online_client.cpp
                        ${CMAKE_CURRENT_LIST_DIR}/online/online_fixture.cpp)
  gtest_discover_tests(zarvok_online_load DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 900 LABELS online RUN_SERIAL TRUE)
endif()
