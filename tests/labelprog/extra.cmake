# The label program's tests link its own library beside the subsystems, and
# run its executables, which must be built first.
foreach(test_source IN LISTS tests)
    get_filename_component(name ${test_source} NAME_WE)
    target_link_libraries(${sub}_${name} PRIVATE tolvane_labelprog)
    add_dependencies(${sub}_${name} labelprog_print labelprog_designer)
endforeach()
