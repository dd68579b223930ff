# The Debian package (make package): both programs, the help page, icon,
# desktop entry, AppStream metadata, a man page for each program, the
# copyright and the changelog; its dependencies from dpkg-shlibdeps.
include(GNUInstallDirs)

set(package_dir ${PROJECT_SOURCE_DIR}/res/package)
set(docs_dir ${PROJECT_BINARY_DIR}/package-docs)
# man pages and the changelog compressed as Debian keeps them (no name, no time stamp).
# Each language of res/languages/languages.txt has its man pages in res/package/FOLDER,
# installed under man/FOLDER/man1; the language without a folder has them in
# res/package itself, installed under man/man1.
file(STRINGS ${PROJECT_SOURCE_DIR}/res/languages/languages.txt language_lines ENCODING UTF-8)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/languages/languages.txt)
set(man_folders)
foreach(line IN LISTS language_lines)
  if(line MATCHES "^[ \t]*#" OR line MATCHES "^[ \t]*$")
    continue()
  endif()
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 4 folder)
  string(STRIP "${folder}" folder)
  if(folder STREQUAL "-")
    set(folder "")
  endif()
  list(APPEND man_folders "${folder}")
endforeach()
set(compressed)
set(docs changelog)
foreach(folder IN LISTS man_folders)
  foreach(page coilab.1 coilab-calc.1)
    if(folder STREQUAL "")
      list(APPEND docs ${page})
    else()
      list(APPEND docs ${folder}/${page})
    endif()
  endforeach()
endforeach()
foreach(file IN LISTS docs)
  get_filename_component(folder ${docs_dir}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${docs_dir}/${file}.gz
      COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${package_dir}/${file} ${docs_dir}/${file}.gz
      DEPENDS ${package_dir}/${file}
      COMMENT "Compressing ${file}"
      VERBATIM)
  list(APPEND compressed ${docs_dir}/${file}.gz)
endforeach()
add_custom_target(coilab_package_docs ALL DEPENDS ${compressed})

foreach(folder IN LISTS man_folders)
  if(folder STREQUAL "")
    install(FILES ${docs_dir}/coilab.1.gz ${docs_dir}/coilab-calc.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    install(FILES ${docs_dir}/${folder}/coilab.1.gz ${docs_dir}/${folder}/coilab-calc.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder}/man1)
  endif()
endforeach()
install(FILES ${package_dir}/org.example.coilab.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${package_dir}/copyright ${docs_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/coilab)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME coilab)
set(CPACK_PACKAGE_VENDOR Pellaro)
set(CPACK_PACKAGE_CONTACT "Pellaro <coilab@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for single-layer air-core coils")
# the lines as the control file keeps them, within 80 columns
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Coilab computes the inductance of a single-layer air-core coil from its"
    "turns, diameters and spacing, with the wire's section, length and"
    "resistance, and the tuning range the coil gives with a variable capacitor."
    "It works backwards too, shows the exact inductance, the self-resonance and"
    "a realistic Q, ranks the coils worth winding for a band, plots frequency"
    "against capacitance and saves plain-text reports, in Italian or English."
    "coilab-calc does the same calculations on the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://coilab.example.org/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# what the libraries do not tell: the window system's plugin; and what makes it nicer
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
