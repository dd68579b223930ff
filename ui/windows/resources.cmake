# coilab.exe's resources: the icon, drawn from res/icon_128.svg by the build
# machine's coilab_render_icons before the cross build (make windows-gui) and
# named in COILAB_WINDOWS_ICON, the version, and the manifest.
enable_language(RC)
set(COILAB_WINDOWS_ICON "" CACHE FILEPATH "The program's icon (.ico), drawn on the build machine")
if(NOT EXISTS "${COILAB_WINDOWS_ICON}")
  message(FATAL_ERROR "coilab.exe needs its icon: COILAB_WINDOWS_ICON names no file (make windows-gui draws it)")
endif()
set(COILAB_ICON ${COILAB_WINDOWS_ICON})
set(COILAB_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/coilab.manifest)
set(COILAB_RC_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(COILAB_RC_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
configure_file(${CMAKE_CURRENT_LIST_DIR}/coilab.manifest ${COILAB_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/coilab.rc.in ${CMAKE_CURRENT_BINARY_DIR}/coilab.rc @ONLY)
target_sources(coilab PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/coilab.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/coilab.rc PROPERTIES
    OBJECT_DEPENDS "${COILAB_WINDOWS_ICON};${COILAB_MANIFEST}")
set_target_properties(coilab PROPERTIES WIN32_EXECUTABLE ON)
