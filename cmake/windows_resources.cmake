# A Windows program's resources: its icon, drawn from res/icon_128.svg by the
# build machine's coilab_render_icons before the cross build (make windows) and
# named in COILAB_WINDOWS_ICON; the version shown in the file's properties; and
# its manifest. DIR holds NAME.rc.in and NAME.manifest.
#   coilab_windows_resources(TARGET NAME DIR)
enable_language(RC)
set(COILAB_WINDOWS_ICON "" CACHE FILEPATH "The programs' icon (.ico), drawn on the build machine")

function(coilab_windows_resources target name dir)
  if(NOT EXISTS "${COILAB_WINDOWS_ICON}")
    message(FATAL_ERROR "${name}.exe needs its icon: COILAB_WINDOWS_ICON names no file (make windows draws it)")
  endif()
  set(COILAB_ICON ${COILAB_WINDOWS_ICON})
  set(COILAB_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest)
  set(COILAB_RC_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  set(COILAB_RC_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  configure_file(${dir}/${name}.manifest ${COILAB_MANIFEST} @ONLY)
  configure_file(${dir}/${name}.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}.rc PROPERTIES
      OBJECT_DEPENDS "${COILAB_WINDOWS_ICON};${COILAB_MANIFEST}")
endfunction()
