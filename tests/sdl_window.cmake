# The real game in an X server: the window, keypad and mouse, platform keys, a close
# request; a game played from start-up to quit; quick clicks and input piled up on a busy
# machine; /NOMOUSE; the window's size and full screen with and without a window manager; the
# audio device while idle; a screenshot that cannot be saved; the sharp fill and its switch;
# no display; and the idle processor time (a benchmark, printed
# only). Every test waits for what it needs (up to a minute a step), so a loaded machine
# makes it slower, not wrong. A test whose tools are missing fails and names them.
if(TARGET zarvok)
  find_program(XVFB_RUN xvfb-run)
  find_program(XDOTOOL xdotool)
  find_program(PYTHON3 python3)
  find_program(XWD xwd)
  find_program(XPROP xprop)
  find_program(XWININFO xwininfo)
  find_program(XMESSAGE xmessage)
  find_program(OPENBOX openbox)
  set(SDL_TESTS ${CMAKE_CURRENT_LIST_DIR}/sdl)
  add_test(NAME sdl_no_display COMMAND bash ${SDL_TESTS}/no_display_test.sh $<TARGET_FILE:zarvok>)
  set_tests_properties(sdl_no_display PROPERTIES TIMEOUT 60)
  # sdl_window_test(NAME SCRIPT SCREEN TOOLS [ARGUMENTS...]): SCRIPT under its own X server;
  # TOOLS (a list of find_program variables) are those it needs beyond xvfb-run, xdotool and
  # python3.
  function(sdl_window_test name script screen tools)
    zarvok_missing_tools(missing XVFB_RUN XDOTOOL PYTHON3 ${tools})
    if(missing)
      zarvok_missing_tool_test(${name} "${missing}")
      return()
    endif()
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 ${screen}x24"
                                  bash ${SDL_TESTS}/${script} $<TARGET_FILE:zarvok> ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  endfunction()
  sdl_window_test(sdl_window window_test.sh 1280x1024 "")
  sdl_window_test(sdl_game_window game_window_test.sh 1280x1024 "")
  sdl_window_test(sdl_no_audio no_audio_test.sh 1280x1024 "")
  sdl_window_test(sdl_quick_input quick_input_test.sh 1280x1024 "")
  sdl_window_test(sdl_busy_input busy_input_test.sh 1280x1024 "XMESSAGE")
  sdl_window_test(sdl_no_mouse no_mouse_test.sh 1280x1024 "")
  sdl_window_test(sdl_audio_idle audio_idle_test.sh 1280x1024 "")
  sdl_window_test(sdl_screenshot screenshot_test.sh 1280x1024 "")
  sdl_window_test(sdl_record record_test.sh 1280x1024 "" $<TARGET_FILE:zarvok-script>)
  sdl_window_test(sdl_display_no_window_manager display_test.sh 1280x980 "XWD;XPROP;XWININFO")
  sdl_window_test(sdl_scaling scaling_test.sh 1280x1024 "XWD;XPROP;XWININFO")
  sdl_window_test(sdl_display_window_manager display_test.sh 1280x980 "XWD;XPROP;XWININFO;OPENBOX"
                  --window-manager)
  zarvok_missing_tools(missing XVFB_RUN XDOTOOL)
  if(missing)
    zarvok_missing_tool_test(sdl_idle_cpu "${missing}" benchmark)
  else()
    add_test(NAME sdl_idle_cpu
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" bash ${SDL_TESTS}/idle_cpu.sh $<TARGET_FILE:zarvok>)
    set_tests_properties(sdl_idle_cpu PROPERTIES TIMEOUT 120 LABELS benchmark)
  endif()
endif()
