# The house's rooms: each is one static library named doppelstern_<room>, with its folder on the
# include path of whatever links it, and every target takes its warnings from one place. Qt's
# code generators run only where a room says it uses Qt, and this is the one place that says how.

# doppelstern_uses_qt(<target>): moc runs over the target's sources.
function(doppelstern_uses_qt target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# doppelstern_room(<room> SOURCES ... [LINKS ...] [PRIVATE_LINKS ...] [QT])
function(doppelstern_room room)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;LINKS;PRIVATE_LINKS")
    set(target doppelstern_${room})
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_LINKS}
                          PRIVATE ${arg_PRIVATE_LINKS} doppelstern_warnings)
    if(arg_QT)
        doppelstern_uses_qt(${target})
    endif()
endfunction()

# doppelstern_room_tests(<room> SOURCES ... [LINKS ...]): the room's GoogleTest suites, one
# executable <room>_tests whose cases CTest finds one by one.
function(doppelstern_room_tests room)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${room}_tests ${arg_SOURCES})
    target_link_libraries(${room}_tests PRIVATE doppelstern_${room} ${arg_LINKS}
                          GTest::gtest_main doppelstern_warnings)
    gtest_discover_tests(${room}_tests NO_PRETTY_VALUES)
endfunction()

# doppelstern_window_tests(<suite> LINKS ...): a Qt Test program <suite>Test.cpp of the window's
# rooms, run offscreen.
function(doppelstern_window_tests suite)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(app_${suite}_tests ${suite}Test.cpp ${arg_SOURCES})
    target_link_libraries(app_${suite}_tests PRIVATE ${arg_LINKS} Qt6::Test doppelstern_warnings)
    doppelstern_uses_qt(app_${suite}_tests)
    add_test(NAME app_${suite} COMMAND app_${suite}_tests)
    set_tests_properties(app_${suite} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_ENABLE_HIGHDPI_SCALING=0;LC_ALL=C")
endfunction()
