# The cell selection tests drive the main window through the harness of the
# window's own tests.
foreach(target tagprint_test_selectcell)
    if(TARGET ${target})
        target_sources(${target} PRIVATE
            ${CMAKE_CURRENT_SOURCE_DIR}/orders/MainWindowHarness.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/orders/MainWindowHarness.h)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/orders)
    endif()
endforeach()
