# Runs one part of a suite split with ov_add_test(... PARTS n).
set(OV_TEST_PART_RUNNER ${CMAKE_CURRENT_LIST_DIR}/ov-test-part.sh)

# Sets the output folder of one of the shipped programs so the build tree mirrors an install.
function(ov_place_program target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${OV_BIN_DIR})
    install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()

# ov_add_test(name SOURCES a.cpp ... LIBS lib ... [TIMEOUT seconds] [PROCESSORS n] [PARTS n [OWN_FOLDER]])
# Registers a QtTest executable with CTest; it runs headless and linked to the test support library.
# TIMEOUT leaves room for a machine loaded by other work, where a suite that runs children takes
# several times as long as alone: its slowest run there stays under half of it. The suite learns
# it from OV_TEST_TIMEOUT, so that a wait whose children keep working gives up shortly before
# it and says where it waited (tests/support/TestWait.h).
# PROCESSORS tells CTest how many cores the suite keeps busy: one that encodes in child processes
# while it runs takes two, a presenter suite (its own event loop, ffprobe, a waveform and an
# encode at once) three, so a parallel run does not pile other suites on top of it.
# PARTS splits a long suite into CTest tests <name>-part1 ... <name>-part<n> that run side by side:
# the suite's rows (every row of every function, as its -datatags lists them) are dealt out in
# turn, so each row runs in exactly one part and rows added later join a part by themselves.
# TIMEOUT and PROCESSORS hold for each part. OWN_FOLDER runs each part from a folder of its own
# (a hard link of the suite), for suites that put stand-in programs beside themselves.
function(ov_add_test name)
    cmake_parse_arguments(T "OWN_FOLDER" "TIMEOUT;PROCESSORS;PARTS" "SOURCES;LIBS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    if(NOT T_PROCESSORS)
        set(T_PROCESSORS 1)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test orvelle_testsupport ${T_LIBS})
    set(tests ${name})
    if(T_PARTS AND T_PARTS GREATER 1)
        set(tests)
        set(ownFolder 0)
        if(T_OWN_FOLDER)
            set(ownFolder 1)
        endif()
        foreach(part RANGE 1 ${T_PARTS})
            add_test(NAME ${name}-part${part}
                COMMAND ${OV_TEST_PART_RUNNER} ${part} ${T_PARTS} ${ownFolder} $<TARGET_FILE:${name}>)
            list(APPEND tests ${name}-part${part})
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${tests} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        PROCESSORS ${T_PROCESSORS}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;OV_TEST_TIMEOUT=${T_TIMEOUT}")
endfunction()
