# The Debian package, built by scripts/package.sh from the release build (build/release) first:
# its files, its dependencies, lintian, and the packaged game started from an unpacked copy.
# A sanitizer build packages the same release, so only the other builds run these. Without
# their tools they fail and name them.
if(TARGET zarvok AND NOT ZARVOK_SANITIZE)
  find_program(LINTIAN lintian)
  find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
  find_program(XVFB_RUN xvfb-run)
  find_program(XDOTOOL xdotool)
  find_program(PYTHON3 python3)
  zarvok_missing_tools(missing LINTIAN DPKG_SHLIBDEPS XVFB_RUN XDOTOOL PYTHON3)
  if(NOT missing)
    set(ZARVOK_DEB ${CMAKE_SOURCE_DIR}/dist/zarvok_${PROJECT_VERSION}-1_amd64.deb)
    set(PACKAGE_TESTS ${CMAKE_CURRENT_LIST_DIR}/package)
    add_test(NAME package_build COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/package.sh)
    set_tests_properties(package_build PROPERTIES FIXTURES_SETUP debian_package TIMEOUT 600)
    add_test(NAME package_contents
             COMMAND bash ${PACKAGE_TESTS}/contents_test.sh ${ZARVOK_DEB} ${CMAKE_SOURCE_DIR})
    add_test(NAME package_depends COMMAND bash ${PACKAGE_TESTS}/depends_test.sh ${ZARVOK_DEB})
    add_test(NAME package_lintian COMMAND ${LINTIAN} --fail-on error ${ZARVOK_DEB})
    add_test(NAME package_window
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                     bash ${PACKAGE_TESTS}/packaged_game_test.sh ${ZARVOK_DEB})
    set_tests_properties(package_contents package_depends package_lintian package_window
                         PROPERTIES FIXTURES_REQUIRED debian_package TIMEOUT 120)
    set_tests_properties(package_build package_contents package_depends package_lintian package_window
                         PROPERTIES LABELS package)
  else()
    foreach(name package_build package_contents package_depends package_lintian package_window)
      zarvok_missing_tool_test(${name} "${missing}" package)
    endforeach()
  endif()
endif()
