# The print run's end-to-end test starts the real label program.
if(TARGET windows_test_printrun_e2e)
    add_dependencies(windows_test_printrun_e2e labelprog_print)
    if(TOLVANE_ASAN)
        set_property(TEST windows_test_printrun_e2e APPEND PROPERTY ENVIRONMENT
            "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../labelprog/lsan-suppressions.txt")
    endif()
endif()
