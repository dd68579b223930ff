# coilab-calc.exe's resources. The icon is drawn from res/icon_128.svg by the
# host's coilab_render_icons before the cross build (make windows), and named
# in COILAB_WINDOWS_ICON.
enable_language(RC)
set(COILAB_WINDOWS_ICON "" CACHE FILEPATH "The program's icon (.ico), drawn on the build machine")
if(NOT EXISTS "${COILAB_WINDOWS_ICON}")
  message(FATAL_ERROR "coilab-calc.exe needs its icon: COILAB_WINDOWS_ICON names no file (make windows draws it)")
endif()
set(COILAB_ICON ${COILAB_WINDOWS_ICON})
set(COILAB_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/coilab-calc.manifest)
set(COILAB_RC_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(COILAB_RC_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
configure_file(${CMAKE_CURRENT_LIST_DIR}/coilab-calc.manifest ${COILAB_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/coilab-calc.rc.in ${CMAKE_CURRENT_BINARY_DIR}/coilab-calc.rc @ONLY)
target_sources(coilab-calc PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/coilab-calc.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/coilab-calc.rc PROPERTIES
    OBJECT_DEPENDS "${COILAB_WINDOWS_ICON};${COILAB_MANIFEST}")
