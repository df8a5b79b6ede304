# `cmake --install` puts the public headers under PREFIX/include/lumbra (never an internal/
# folder), the libraries under PREFIX/lib, the web and video modules under PREFIX/lib/lumbra,
# and the package (LumbraConfig.cmake, its version file and the targets) under
# PREFIX/lib/cmake/Lumbra.
include(CMakePackageConfigHelpers)

set_target_properties(trell PROPERTIES EXPORT_NAME framework)
add_library(Lumbra::framework ALIAS trell)
add_library(Lumbra::bridges ALIAS bridges)
set_target_properties(stage_video_ffmpeg PROPERTIES EXPORT_NAME video_ffmpeg)
set_target_properties(stage_web_curl PROPERTIES EXPORT_NAME web_curl)
# The modules are opened from lib/lumbra beside the program's bin folder: a game installs them
# there with install(IMPORTED_RUNTIME_ARTIFACTS Lumbra::web_curl Lumbra::video_ffmpeg LIBRARY
# DESTINATION lib/lumbra).
install(TARGETS stage trell bridges stage_web_curl stage_video_ffmpeg EXPORT LumbraTargets
        ARCHIVE DESTINATION lib
        LIBRARY DESTINATION lib/lumbra
        INCLUDES DESTINATION include/lumbra)
foreach(layer engine framework bridges)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${layer}/ DESTINATION include/lumbra/${layer}
            FILES_MATCHING PATTERN "*.h" PATTERN "*.inl"
            PATTERN "internal" EXCLUDE PATTERN "loadable" EXCLUDE PATTERN "testing" EXCLUDE)
endforeach()
install(EXPORT LumbraTargets NAMESPACE Lumbra:: DESTINATION lib/cmake/Lumbra)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/LumbraConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/LumbraConfig.cmake INSTALL_DESTINATION lib/cmake/Lumbra)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/LumbraConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/LumbraConfig.cmake ${PROJECT_BINARY_DIR}/LumbraConfigVersion.cmake
        DESTINATION lib/cmake/Lumbra)
