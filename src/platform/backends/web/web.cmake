# The web edition: the game with the browser backend, linked to zarvok.js + zarvok.wasm and put
# beside its page in ZARVOK_WEB_DIR (a static folder any web host can serve).
set(ZARVOK_WEB_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder the page is assembled in")
set(ZARVOK_WEB_ICON "" CACHE FILEPATH "The application icon (PNG) for the page, if built")
set(WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB ZARVOK_WEB_SOURCES CONFIGURE_DEPENDS ${WEB_DIR}/*.cpp)
add_executable(zarvok-web ${ZARVOK_WEB_SOURCES})
target_compile_options(zarvok-web PRIVATE ${ZARVOK_WARNINGS})
target_link_libraries(zarvok-web PRIVATE zarvok_core)
set_target_properties(zarvok-web PROPERTIES OUTPUT_NAME zarvok SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${ZARVOK_WEB_DIR})
target_link_options(zarvok-web PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=0 -sINITIAL_MEMORY=16777216
  -sEXIT_RUNTIME=0 -sENVIRONMENT=web -sFILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=['FS']
  "SHELL:--pre-js ${WEB_DIR}/web_glue.js" "SHELL:--pre-js ${WEB_DIR}/web_page.js"
  "SHELL:--pre-js ${WEB_DIR}/web_online.js")
set_property(TARGET zarvok-web APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/web_glue.js ${WEB_DIR}/web_page.js
             ${WEB_DIR}/web_online.js)
add_custom_command(TARGET zarvok-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_DIR}/index.html ${WEB_DIR}/web_fit.js ${ZARVOK_WEB_DIR}/
  COMMENT "Putting the page beside the game")
if(ZARVOK_WEB_ICON)
  add_custom_command(TARGET zarvok-web POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZARVOK_WEB_ICON} ${ZARVOK_WEB_DIR}/zarvok.png)
endif()
