# The key maps of the SDL backend, the web page and the script runner compared key by key.
set(KEYMAP_TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/keymaps/key_maps_test.cpp
                        ${CMAKE_SOURCE_DIR}/src/platform/backends/sdl/sdl_keymap.cpp)
if(SDL2_FOUND)
  add_executable(zarvok_keymap_tests ${KEYMAP_TEST_SOURCES})
  target_include_directories(zarvok_keymap_tests PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(zarvok_keymap_tests PRIVATE ${ZARVOK_WARNINGS})
  target_compile_definitions(zarvok_keymap_tests PRIVATE ZARVOK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(zarvok_keymap_tests PRIVATE zarvok_headless SDL2::SDL2 GTest::gtest_main)
  gtest_discover_tests(zarvok_keymap_tests)
else()
  add_test(NAME KeyMaps COMMAND sh -c "echo 'KeyMaps: SDL2 (libsdl2-dev) is missing' >&2; exit 1")
endif()
