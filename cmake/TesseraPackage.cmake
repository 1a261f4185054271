# The installed package: libtessera.so, the `tessera` command and the assets, and for a C++ host
# the levels' static libraries with their headers (include/tessera/engine/..., as the sources
# include them) and a CMake package: find_package(Tessera) gives Tessera::engine_core,
# Tessera::product_model and the other levels, each with what it links.
include(CMakePackageConfigHelpers)
set(TESSERA_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tessera)

get_property(tessera_libraries GLOBAL PROPERTY TESSERA_LIBRARIES)
install(TARGETS ${tessera_libraries} EXPORT TesseraTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY engine generic product DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tessera
        FILES_MATCHING PATTERN "*.h")
install(EXPORT TesseraTargets NAMESPACE Tessera:: DESTINATION ${TESSERA_PACKAGE_DIR})

if(TARGET tessera_jni)
    install(TARGETS tessera_jni LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
if(TARGET tessera_app)
    install(TARGETS tessera_app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY assets/ DESTINATION ${TESSERA_ASSETS_DIR})

configure_package_config_file(cmake/TesseraConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/TesseraConfig.cmake INSTALL_DESTINATION ${TESSERA_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/TesseraConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TesseraConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/TesseraConfigVersion.cmake
        DESTINATION ${TESSERA_PACKAGE_DIR})
