# Long runs of the whole program headless: many computer-only games checked after every move
# (zarvok-soak) and a seeded stream of random input (zarvok-monkey). Both fork one child
# process per batch of games or per run; CI plays 300 games and four virtual hours of input.
set(SOAK_DIR ${CMAKE_CURRENT_LIST_DIR}/soak)
add_library(zarvok_soak_support STATIC ${SOAK_DIR}/robot.cpp
                                       ${CMAKE_CURRENT_LIST_DIR}/support/player_file_bytes.cpp)
target_include_directories(zarvok_soak_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(zarvok_soak_support PRIVATE ${ZARVOK_WARNINGS})
target_link_libraries(zarvok_soak_support PUBLIC zarvok_headless)

add_executable(zarvok-soak ${SOAK_DIR}/soak_main.cpp)
add_executable(zarvok-monkey ${SOAK_DIR}/monkey_main.cpp ${SOAK_DIR}/monkey_robot.cpp)
foreach(tool zarvok-soak zarvok-monkey)
  target_compile_options(${tool} PRIVATE ${ZARVOK_WARNINGS})
  target_link_libraries(${tool} PRIVATE zarvok_soak_support)
endforeach()

add_test(NAME Soak COMMAND zarvok-soak 300)
add_test(NAME Monkey COMMAND zarvok-monkey --minutes 240)
set_tests_properties(Soak Monkey PROPERTIES TIMEOUT 900)
