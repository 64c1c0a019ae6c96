# The web edition in headless Chromium (label web): built by scripts/web.sh into ZARVOK_WEB_SITE,
# which test.sh names. Without it, or without node, npm or Chromium, the browser tests fail and
# say what is missing (not in a sanitizer build: test.sh runs them with the first build only).
set(ZARVOK_WEB_SITE "" CACHE PATH "The built web edition (build/web) for the browser tests")
find_program(NODE node)
find_program(NPM npm)
find_program(CHROMIUM chromium PATHS /usr/bin NO_DEFAULT_PATH)
zarvok_missing_tools(missing NODE NPM CHROMIUM)
if(NOT ZARVOK_WEB_SITE)
  list(APPEND missing "the web edition (ZARVOK_WEB_SITE)")
endif()
# web_test(NAME FILE): the browser tests of tests/web/FILE, each test in a work folder of its own.
function(web_test name file)
  if(NOT missing)
    add_test(NAME ${name}
             COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/web/run.sh ${ZARVOK_WEB_SITE}
                     $<TARGET_FILE:zarvok-script> ${CMAKE_BINARY_DIR}/${name}-tests ${file})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS web)
  elseif(NOT ZARVOK_SANITIZE)
    zarvok_missing_tool_test(${name} "${missing}" web)
  endif()
endfunction()
web_test(web_page web_test.js)
web_test(web_screen screen_test.js)
web_test(web_animation animation_test.js)
# The online rooms' page against a real zarvok-server (labels web and online).
if(NOT TARGET zarvok-server)
  list(APPEND missing "zarvok-server (a build with Boost)")
endif()
if(NOT missing)
  add_test(NAME web_online
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/web/run.sh ${ZARVOK_WEB_SITE}
                   $<TARGET_FILE:zarvok-script> ${CMAKE_BINARY_DIR}/web-online-tests online_test.js
                   $<TARGET_FILE:zarvok-server>)
  set_tests_properties(web_online PROPERTIES TIMEOUT 900 LABELS "web;online")
elseif(NOT ZARVOK_SANITIZE)
  zarvok_missing_tool_test(web_online "${missing}" web online)
endif()
