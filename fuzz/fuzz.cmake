# libFuzzer targets (clang++ only): the runner's script parser, the player-file and the
# high-score loaders, the server's readers of a page's messages and of a room's frames. The game is compiled a second time with coverage and sanitizers and
# linked with a backend that hands the program's end back to the target.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ZARVOK_FUZZ needs clang++: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

set(ZARVOK_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ZARVOK_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer -fsanitize-coverage-ignorelist=${ZARVOK_FUZZ_DIR}/coverage_ignore.txt)

add_library(zarvok_fuzz_core STATIC ${ZARVOK_CORE_SOURCES} ${STROKED_FONTS_CPP}
            ${ZARVOK_FUZZ_DIR}/fuzz_backend.cpp ${ZARVOK_FUZZ_DIR}/fuzz_session.cpp
            src/platform/backends/headless/script.cpp)
target_include_directories(zarvok_fuzz_core PUBLIC src ${ZARVOK_FUZZ_DIR})
target_compile_options(zarvok_fuzz_core PRIVATE ${ZARVOK_WARNINGS} PUBLIC ${ZARVOK_FUZZ_FLAGS})
target_link_options(zarvok_fuzz_core INTERFACE -fsanitize=fuzzer,address,undefined)
target_link_libraries(zarvok_fuzz_core PUBLIC PNG::PNG)

foreach(name script player_file high_scores)
  add_executable(fuzz_${name} ${ZARVOK_FUZZ_DIR}/${name}_fuzzer.cpp)
  target_compile_options(fuzz_${name} PRIVATE ${ZARVOK_WARNINGS})
  target_link_libraries(fuzz_${name} PRIVATE zarvok_fuzz_core)
endforeach()

# The server's readers need no game: only their own sources, with the same instrumentation.
foreach(name client_message room_frames)
  add_executable(fuzz_${name} ${ZARVOK_FUZZ_DIR}/${name}_fuzzer.cpp
                 src/server/client_message.cpp src/server/json_reader.cpp src/server/room_codes.cpp
                 src/server/room_frames.cpp src/server/room_screen.cpp)
  target_include_directories(fuzz_${name} PRIVATE src)
  target_compile_options(fuzz_${name} PRIVATE ${ZARVOK_WARNINGS} ${ZARVOK_FUZZ_FLAGS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endforeach()
