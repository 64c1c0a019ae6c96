# The web edition in headless Chromium (label web): built by scripts/web.sh into ZARVOK_WEB_SITE,
# which test.sh names; without it the browser tests are left out.
set(ZARVOK_WEB_SITE "" CACHE PATH "The built web edition (build/web) for the browser tests")
if(ZARVOK_WEB_SITE)
  find_program(NODE node)
  find_program(NPM npm)
  find_program(CHROMIUM chromium PATHS /usr/bin NO_DEFAULT_PATH)
  if(NODE AND NPM AND CHROMIUM)
    add_test(NAME web_page
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/web/run.sh ${ZARVOK_WEB_SITE}
                     $<TARGET_FILE:zarvok-script> ${CMAKE_BINARY_DIR}/web-tests)
    set_tests_properties(web_page PROPERTIES TIMEOUT 600 LABELS web)
    add_test(NAME web_screen
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/web/run.sh ${ZARVOK_WEB_SITE}
                     $<TARGET_FILE:zarvok-script> ${CMAKE_BINARY_DIR}/web-screen-tests screen_test.js)
    set_tests_properties(web_screen PROPERTIES TIMEOUT 600 LABELS web)
  else()
    message(STATUS "node, npm or chromium not found: the browser tests are skipped")
  endif()
endif()
