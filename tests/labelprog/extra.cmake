# The label program's tests run its executables, which must be built first.
foreach(test_source IN LISTS tests)
    get_filename_component(name ${test_source} NAME_WE)
    tolvane_test_starts(${sub}_${name} labelprog_print labelprog_designer)
endforeach()
