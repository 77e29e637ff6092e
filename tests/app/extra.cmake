# The core dump test starts the built program itself.
add_dependencies(app_test_coredumps tolvane)

# The install step against hostile program folder names.
add_test(NAME app_layout_program
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/layout-program-test.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(app_layout_program PROPERTIES LABELS app TIMEOUT 300)
