# The window finder's test looks for the windows of a small program of its
# own on a private X server.
add_executable(tagprint_testwindow ${CMAKE_CURRENT_LIST_DIR}/testwindow/main.cpp)
target_link_libraries(tagprint_testwindow PRIVATE Qt6::Gui)
set_target_properties(tagprint_testwindow PROPERTIES OUTPUT_NAME tagprint-testwindow)
tolvane_test_starts(tagprint_test_windowfinder tagprint_testwindow)
if(TARGET tagprint_test_windowfinder)
    target_compile_definitions(tagprint_test_windowfinder PRIVATE
        TEST_WINDOW_PROGRAM="$<TARGET_FILE:tagprint_testwindow>")
endif()

# The designer window search looks for windows of the same small program.
tolvane_test_starts(tagprint_test_designerwindow tagprint_testwindow)
if(TARGET tagprint_test_designerwindow)
    target_compile_definitions(tagprint_test_designerwindow PRIVATE
        TEST_WINDOW_PROGRAM="$<TARGET_FILE:tagprint_testwindow>")
endif()

# The designer's close test starts the stand-in designer.
tolvane_test_starts(tagprint_test_designerclose labelprog_designer)
