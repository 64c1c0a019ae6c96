# The package sets of scripts/setup.sh: the play command installs no test tool.
add_test(NAME setup_play_packages
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/setup/play_packages_test.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(setup_play_packages PROPERTIES TIMEOUT 120)
# A build without the test tools registers every test; those that cannot run fail and say why.
add_test(NAME setup_missing_tools
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/setup/missing_tools_test.sh ${CMAKE_SOURCE_DIR}
                 ${CMAKE_BINARY_DIR})
set_tests_properties(setup_missing_tools PROPERTIES TIMEOUT 300)
