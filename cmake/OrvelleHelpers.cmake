# Sets the output folder of one of the shipped programs so the build tree mirrors an install.
function(ov_place_program target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${OV_BIN_DIR})
    install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()

# ov_add_test(name SOURCES a.cpp ... LIBS lib ... [TIMEOUT seconds] [PROCESSORS n])
# Registers a QtTest executable with CTest; it runs headless and linked to the test support library.
# TIMEOUT leaves room for a machine loaded by other work, where a suite that runs children takes
# several times as long as alone: its slowest run there stays under half of it, and each of its
# waits fails well within it.
# PROCESSORS tells CTest how many cores the suite keeps busy: one that encodes in child processes
# while it runs takes two, a presenter suite (its own event loop, ffprobe, a waveform and an
# encode at once) three, so a parallel run does not pile other suites on top of it.
function(ov_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT;PROCESSORS" "SOURCES;LIBS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    if(NOT T_PROCESSORS)
        set(T_PROCESSORS 1)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test orvelle_testsupport ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        PROCESSORS ${T_PROCESSORS}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
