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
