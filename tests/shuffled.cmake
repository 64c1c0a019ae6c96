# Every unit test once more, all in one process in a random order (the seed is printed): no test
# may depend on what the tests before it left. `zarvok_tests --gtest_shuffle
# --gtest_random_seed=N` brings a failing order back.
add_test(NAME UnitTestsShuffled COMMAND zarvok_tests --gtest_shuffle --gtest_random_seed=0)
set_tests_properties(UnitTestsShuffled PROPERTIES TIMEOUT 1200)
