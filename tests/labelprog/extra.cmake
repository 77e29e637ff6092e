# The label program's tests run its executables, which must be built first.
foreach(test_source IN LISTS tests)
    get_filename_component(name ${test_source} NAME_WE)
    add_dependencies(${sub}_${name} labelprog_print labelprog_designer)
endforeach()

# Under the sanitizers a library's own leak at exit must not fail the run of a
# label program that a test starts.
if(TOLVANE_ASAN)
    foreach(test_source IN LISTS tests)
        get_filename_component(name ${test_source} NAME_WE)
        set_property(TEST ${sub}_${name} APPEND PROPERTY ENVIRONMENT
            "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt")
    endforeach()
endif()
