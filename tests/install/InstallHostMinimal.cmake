# The package as an integrator gets it: a library-only build (-DTESSERA_TESTS=OFF, with GTest and
# Google Benchmark out of reach), installed into a fresh prefix, serves examples/host-minimal built
# against it; that program loads a puzzle and prints its size and clues. Fails when any step
# fails, when an installed binary needs SDL2, cairo, GTest or the JVM, or when the output differs.
#
#   cmake -DSOURCE=... -DWORK=... -DCOMPILER=... -DPUZZLE=... -DEXPECTED_FILE=...
#         -P InstallHostMinimal.cmake
# WORK holds the library-only tree (kept, so that a second run only rebuilds what changed), the
# prefix and the example's tree (both made afresh).
cmake_minimum_required(VERSION 3.20)
file(READ "${EXPECTED_FILE}" expected)

# As many jobs as the scripts use: TESSERA_JOBS, else every core.
set(JOBS $ENV{TESSERA_JOBS})
if(NOT JOBS)
    cmake_host_system_information(RESULT JOBS QUERY NUMBER_OF_LOGICAL_CORES)
endif()
set(tree "${WORK}/tree")
set(prefix "${WORK}/prefix")
set(host_tree "${WORK}/host")
file(REMOVE_RECURSE "${prefix}" "${host_tree}")

function(step what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed (${status}):\n${output}")
    endif()
endfunction()

step("configuring the library-only build"
     ${CMAKE_COMMAND} -S "${SOURCE}" -B "${tree}" -DTESSERA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
     -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
     -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
step("building it" ${CMAKE_COMMAND} --build "${tree}" --parallel ${JOBS})
step("installing it" ${CMAKE_COMMAND} --install "${tree}" --prefix "${prefix}")

find_program(READELF readelf REQUIRED)
file(GLOB_RECURSE installed_binaries "${prefix}/bin/*" "${prefix}/lib/*.so")
foreach(binary IN LISTS installed_binaries)
    execute_process(COMMAND ${READELF} -d "${binary}" OUTPUT_VARIABLE dynamic)
    string(REGEX MATCHALL "lib(SDL2|cairo|gtest|gmock|benchmark|jvm)[^]]*" unwanted "${dynamic}")
    if(unwanted)
        message(FATAL_ERROR "${binary} needs ${unwanted}")
    endif()
endforeach()

step("configuring host-minimal against the package"
     ${CMAKE_COMMAND} -S "${SOURCE}/examples/host-minimal" -B "${host_tree}"
     -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${COMPILER})
step("building host-minimal" ${CMAKE_COMMAND} --build "${host_tree}")

execute_process(COMMAND "${host_tree}/host-minimal" "${PUZZLE}" WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "host-minimal ended with ${status}:\n${output}${errors}\n"
                        "expected:\n${expected}")
endif()
message("${output}")
