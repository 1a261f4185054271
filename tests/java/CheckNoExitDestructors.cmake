# Fails when the library registers a destructor to run at process exit, as a static object with a
# destructor does. A host may end the process at any moment: the library's process-wide objects
# are never destroyed (engine::NeverDestroyed), so that none reaches another already gone.
#   cmake -DLIBRARY=... -P CheckNoExitDestructors.cmake
cmake_minimum_required(VERSION 3.20)
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D --undefined-only --format=posix "${LIBRARY}"
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "__cxa_(thread_)?atexit" registrations "${symbols}")
if(registrations)
    message(FATAL_ERROR "${LIBRARY} registers destructors to run at exit (${registrations}): "
                        "a static object with a destructor; make it an engine::NeverDestroyed")
endif()
message("no destructor runs at exit")
