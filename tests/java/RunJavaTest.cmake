# Runs one JVM test and judges its whole output. Fails when the VM exits with an error, when
# -Xcheck:jni (or the VM's own log) warns about anything, when the library logs an error or
# warning line that is not expected, or when an expected line is missing.
#
#   cmake -DJAVA=... -DCLASSPATH=... -DMAIN=... -DLIBRARY=... -DSOURCE=... -DASSETS=... -DWORK=...
#         -DENDING=... [-DPRELOAD=a.so:b.so] [-DEXPECTED=regex;regex...] -P RunJavaTest.cmake
# ENDING: how the run ends (the main class's last argument).
# EXPECTED: the error and warning lines the run must log, one regex per line; no others may.

cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

if(PRELOAD)
    # A sanitized library in an uninstrumented VM: the runtimes go first, the VM keeps its own
    # SIGSEGV handling (it uses faults on purpose) and its allocations are not leak-checked.
    set(ENV{LD_PRELOAD} "${PRELOAD}")
    set(ENV{ASAN_OPTIONS} "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1")
    set(ENV{UBSAN_OPTIONS} "halt_on_error=1:print_stacktrace=1")
endif()

# File names beyond ASCII mean UTF-8 to the VM as to the library.
set(ENV{LC_ALL} "C.UTF-8")

# A crash report goes to the work folder, not wherever the test runs.
execute_process(
    COMMAND "${JAVA}" -Xcheck:jni -Djava.awt.headless=true "-XX:ErrorFile=${WORK}/hs_err_%p.log"
            "-Djnitest.assets=${ASSETS}" -cp "${CLASSPATH}" "${MAIN}"
            "${LIBRARY}" "${SOURCE}" "${WORK}" "${ENDING}"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    RESULT_VARIABLE status
    TIMEOUT 240)
message("${output}")

set(failures "")
if(NOT status EQUAL 0)
    list(APPEND failures "the VM ended with ${status}")
endif()

string(REPLACE "\n" ";" lines "${output}")
set(seen "")
foreach(line IN LISTS lines)
    # -Xcheck:jni writes "WARNING in native method: ..." and "FATAL ERROR in native method";
    # the VM's unified log writes "[warning]".
    if(line MATCHES "WARNING|FATAL ERROR|\\[warning\\]|\\[error\\]")
        list(APPEND failures "the VM warned: ${line}")
        continue()
    endif()
    if(NOT line MATCHES "^[EWF]/")
        continue()
    endif()
    set(expected_line FALSE)
    foreach(pattern IN LISTS EXPECTED)
        if(line MATCHES "${pattern}")
            set(expected_line TRUE)
            list(APPEND seen "${pattern}")
        endif()
    endforeach()
    if(NOT expected_line)
        list(APPEND failures "unexpected log line: ${line}")
    endif()
endforeach()

foreach(pattern IN LISTS EXPECTED)
    if(NOT pattern IN_LIST seen)
        list(APPEND failures "no line matching: ${pattern}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "JVM test failed:\n  ${report}")
endif()
