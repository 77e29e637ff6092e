# The core dump test starts the built program itself.
add_dependencies(app_test_coredumps tolvane)
