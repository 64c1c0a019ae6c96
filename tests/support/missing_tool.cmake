# Tests whose tool is missing are registered all the same and fail with a message, so that a
# green run always means every test ran. Included, it defines the helpers; run with -P, it is
# such a test: it prints MESSAGE and fails.
if(CMAKE_SCRIPT_MODE_FILE)
  message(NOTICE "${MESSAGE}")
  message(FATAL_ERROR "a test tool is missing")
endif()

# zarvok_missing_tools(RESULT VARIABLE...): the names of the found programs (find_program's
# variables) that are not there, in RESULT; empty when all are.
function(zarvok_missing_tools result)
  set(missing)
  foreach(variable ${ARGN})
    if(NOT ${variable} OR NOT EXISTS "${${variable}}")
      string(TOLOWER "${variable}" name)
      string(REPLACE "_" "-" name "${name}")
      list(APPEND missing ${name})
    endif()
  endforeach()
  set(${result} "${missing}" PARENT_SCOPE)
endfunction()

# zarvok_missing_tool_test(NAME WHAT [LABELS...]): the test NAME, which cannot run here
# because WHAT is missing, fails and says how to get it.
function(zarvok_missing_tool_test name what)
  string(REPLACE ";" ", " what "${what}")
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND}
                   "-DMESSAGE=${name} cannot run: ${what} missing. ./test.sh installs every test tool and builds the web edition (or: scripts/setup.sh --test --web BUILD_DIR, then NATIVE_BUILD=BUILD_DIR scripts/web.sh and cmake BUILD_DIR -DZARVOK_WEB_SITE=build/web)."
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  if(ARGN)
    set_tests_properties(${name} PROPERTIES LABELS "${ARGN}")
  endif()
  message(STATUS "${name}: ${what} missing; the test is registered and fails")
endfunction()
