# The real game in an X server: the window, keypad and mouse, platform keys, a close
# request; a game played from start-up to quit; no display; and the idle processor time (a
# benchmark, printed only).
if(TARGET zarvok)
  find_program(XVFB_RUN xvfb-run)
  find_program(XDOTOOL xdotool)
  find_program(PYTHON3 python3)
  set(SDL_TESTS ${CMAKE_CURRENT_LIST_DIR}/sdl)
  add_test(NAME sdl_no_display COMMAND bash ${SDL_TESTS}/no_display_test.sh $<TARGET_FILE:zarvok>)
  set_tests_properties(sdl_no_display PROPERTIES TIMEOUT 60)
  if(XVFB_RUN AND XDOTOOL AND PYTHON3)
    set(XVFB_SCREEN -a -s "-screen 0 1280x1024x24")
    add_test(NAME sdl_window
             COMMAND ${XVFB_RUN} ${XVFB_SCREEN} bash ${SDL_TESTS}/window_test.sh $<TARGET_FILE:zarvok>)
    set_tests_properties(sdl_window PROPERTIES TIMEOUT 120)
    add_test(NAME sdl_game_window
             COMMAND ${XVFB_RUN} ${XVFB_SCREEN} bash ${SDL_TESTS}/game_window_test.sh $<TARGET_FILE:zarvok>)
    set_tests_properties(sdl_game_window PROPERTIES TIMEOUT 120)
    add_test(NAME sdl_no_audio
             COMMAND ${XVFB_RUN} ${XVFB_SCREEN} bash ${SDL_TESTS}/no_audio_test.sh $<TARGET_FILE:zarvok>)
    set_tests_properties(sdl_no_audio PROPERTIES TIMEOUT 120)
    add_test(NAME sdl_idle_cpu
             COMMAND ${XVFB_RUN} ${XVFB_SCREEN} bash ${SDL_TESTS}/idle_cpu.sh $<TARGET_FILE:zarvok>)
    set_tests_properties(sdl_idle_cpu PROPERTIES TIMEOUT 120 LABELS benchmark)
  else()
    message(STATUS "xvfb-run, xdotool or python3 not found: the SDL window tests are skipped")
  endif()
endif()
