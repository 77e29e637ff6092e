# The window finder's test looks for the windows of a small program of its
# own on a private X server.
add_executable(tagprint_testwindow ${CMAKE_CURRENT_LIST_DIR}/testwindow/main.cpp)
target_link_libraries(tagprint_testwindow PRIVATE Qt6::Gui)
set_target_properties(tagprint_testwindow PROPERTIES OUTPUT_NAME tagprint-testwindow)
if(TARGET tagprint_test_windowfinder)
    add_dependencies(tagprint_test_windowfinder tagprint_testwindow)
    target_compile_definitions(tagprint_test_windowfinder PRIVATE
        TEST_WINDOW_PROGRAM="$<TARGET_FILE:tagprint_testwindow>")
endif()

# Under the sanitizers the session bus library's buffer, kept to the end of
# the Qt program the window finder's test starts, must not fail it: the same
# leak the label programs have.
if(TOLVANE_ASAN AND TARGET tagprint_test_windowfinder)
    set_property(TEST tagprint_test_windowfinder APPEND PROPERTY ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../labelprog/lsan-suppressions.txt")
endif()

# The designer window search looks for windows of the same small program.
if(TARGET tagprint_test_designerwindow)
    add_dependencies(tagprint_test_designerwindow tagprint_testwindow)
    target_compile_definitions(tagprint_test_designerwindow PRIVATE
        TEST_WINDOW_PROGRAM="$<TARGET_FILE:tagprint_testwindow>")
    if(TOLVANE_ASAN)
        set_property(TEST tagprint_test_designerwindow APPEND PROPERTY ENVIRONMENT
            "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../labelprog/lsan-suppressions.txt")
    endif()
endif()

# The designer's close test starts the stand-in designer.
if(TARGET tagprint_test_designerclose)
    add_dependencies(tagprint_test_designerclose labelprog_designer)
    if(TOLVANE_ASAN)
        set_property(TEST tagprint_test_designerclose APPEND PROPERTY ENVIRONMENT
            "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../labelprog/lsan-suppressions.txt")
    endif()
endif()
