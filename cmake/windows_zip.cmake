# coilab-calc-VERSION-win64.zip (target coilab_windows_zip): the program and
# its manual pages, one in each language, as text with Windows line ends.
find_program(COILAB_GROFF groff REQUIRED)
set(zip_name coilab-calc-${PROJECT_VERSION}-win64)
set(zip_dir ${PROJECT_BINARY_DIR}/${zip_name})
set(man_dir ${PROJECT_SOURCE_DIR}/res/package)
# one page for each language of res/languages/languages.txt: coilab-calc.txt from the
# language without a man folder, coilab-calc.FOLDER.txt from res/package/FOLDER
file(STRINGS ${PROJECT_SOURCE_DIR}/res/languages/languages.txt language_lines ENCODING UTF-8)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/languages/languages.txt)
set(man_pages)
foreach(line IN LISTS language_lines)
  if(line MATCHES "^[ \t]*#" OR line MATCHES "^[ \t]*$")
    continue()
  endif()
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 4 folder)
  string(STRIP "${folder}" folder)
  if(folder STREQUAL "-")
    list(APPEND man_pages coilab-calc.1:coilab-calc.txt)
  else()
    list(APPEND man_pages ${folder}/coilab-calc.1:coilab-calc.${folder}.txt)
  endif()
endforeach()
set(pages)
foreach(page IN LISTS man_pages)
  string(REPLACE ":" ";" pair ${page})
  list(GET pair 0 source)
  list(GET pair 1 text)
  add_custom_command(OUTPUT ${zip_dir}/${text}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_dir}
      COMMAND sh -c "\"$1\" -k -t -man -Tutf8 -P-cbou \"$2\" | sed 's/$/\\r/' > \"$3\"" groff ${COILAB_GROFF}
              ${man_dir}/${source} ${zip_dir}/${text}
      DEPENDS ${man_dir}/${source}
      COMMENT "Setting the manual page ${source} as text"
      VERBATIM)
  list(APPEND pages ${zip_dir}/${text})
endforeach()
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${zip_name}.zip
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:coilab-calc> ${zip_dir}/coilab-calc.exe
    COMMAND ${CMAKE_COMMAND} -E tar cf ${PROJECT_BINARY_DIR}/${zip_name}.zip --format=zip ${zip_name}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DEPENDS coilab-calc ${pages}
    COMMENT "Packing ${zip_name}.zip"
    VERBATIM)
add_custom_target(coilab_windows_zip ALL DEPENDS ${PROJECT_BINARY_DIR}/${zip_name}.zip)
