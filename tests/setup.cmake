# The package sets of scripts/setup.sh: the play command installs no test tool.
add_test(NAME setup_play_packages
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/setup/play_packages_test.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(setup_play_packages PROPERTIES TIMEOUT 120)
