# Installing into a temporary root: the program, the menu entry, the icons and the documents
# land where a desktop looks for them, and the install manifest removes them all again.
if(TARGET zarvok)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  add_test(NAME install_layout
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install/install_test.sh ${CMAKE_BINARY_DIR}
                   ${CMAKE_SOURCE_DIR} "${DESKTOP_FILE_VALIDATE}")
  set_tests_properties(install_layout PROPERTIES TIMEOUT 60)
endif()
