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
    # The online rooms' page against a real zarvok-server (labels web and online).
    if(TARGET zarvok-server)
      add_test(NAME web_online
               COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/web/online.sh ${ZARVOK_WEB_SITE}
                       $<TARGET_FILE:zarvok-script> $<TARGET_FILE:zarvok-server>
                       ${CMAKE_BINARY_DIR}/web-online-tests)
    else()
      add_test(NAME web_online COMMAND bash -c "echo 'zarvok-server is not part of this build' >&2; exit 1")
    endif()
    set_tests_properties(web_online PROPERTIES TIMEOUT 900 LABELS "web;online")
  else()
    message(STATUS "node, npm or chromium not found: the browser tests are skipped")
  endif()
endif()
