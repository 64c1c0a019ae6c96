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
if(NOT missing)
  add_test(NAME web_page
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/web/run.sh ${ZARVOK_WEB_SITE}
                   $<TARGET_FILE:zarvok-script> ${CMAKE_BINARY_DIR}/web-tests)
  set_tests_properties(web_page PROPERTIES TIMEOUT 600 LABELS web)
elseif(NOT ZARVOK_SANITIZE)
  zarvok_missing_tool_test(web_page "${missing}" web)
endif()
