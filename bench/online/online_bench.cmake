# zarvok-online-bench: the server measured with real rooms and pages (the benchmark build).
add_executable(zarvok-online-bench ${CMAKE_CURRENT_LIST_DIR}/online_bench.cpp
               tests/online/load/load_page.cpp tests/online/online_client.cpp tests/online/online_procs.cpp
               tests/support/player_file_bytes.cpp)
target_include_directories(zarvok-online-bench PRIVATE tests)
target_compile_options(zarvok-online-bench PRIVATE ${ZARVOK_WARNINGS})
target_compile_definitions(zarvok-online-bench PRIVATE ZARVOK_SERVER_BIN="$<TARGET_FILE:zarvok-server>")
target_link_libraries(zarvok-online-bench PRIVATE zarvok_server)
add_dependencies(zarvok-online-bench zarvok-server zarvok-room)
