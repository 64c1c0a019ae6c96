# The Debian package (cpack -G DEB, see scripts/package.sh): the game in /usr/games, its menu
# entry, icons and manual page, the documents with Debian's copyright file and changelog, and
# the dependencies dpkg-shlibdeps finds in the binary.
if(TARGET zarvok)
  # The manual page, compressed as Debian keeps manual pages; installed by every install.
  set(ZARVOK_DEBIAN_DIR ${CMAKE_CURRENT_LIST_DIR}/debian)
  set(ZARVOK_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/zarvok.6.gz)
  set(ZARVOK_DEB_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
  set(ZARVOK_SERVER_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/zarvok-server.6.gz)
  foreach(pair "zarvok.6;${ZARVOK_MAN_PAGE}" "changelog.Debian;${ZARVOK_DEB_CHANGELOG}"
               "zarvok-server.6;${ZARVOK_SERVER_MAN_PAGE}")
    list(GET pair 0 source)
    list(GET pair 1 packed)
    add_custom_command(
      OUTPUT ${packed}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
      COMMAND gzip -9 -n -c ${ZARVOK_DEBIAN_DIR}/${source} > ${packed}
      DEPENDS ${ZARVOK_DEBIAN_DIR}/${source}
      COMMENT "Compressing ${source}")
  endforeach()
  add_custom_target(zarvok_debian_docs ALL
                    DEPENDS ${ZARVOK_MAN_PAGE} ${ZARVOK_DEB_CHANGELOG} ${ZARVOK_SERVER_MAN_PAGE})
  install(FILES ${ZARVOK_MAN_PAGE} DESTINATION share/man/man6)
  if(TARGET zarvok-server)
    install(FILES ${ZARVOK_SERVER_MAN_PAGE} DESTINATION share/man/man6)
  endif()

  # The copyright file carries the Hershey fonts' licence as NOTICE quotes it.
  file(READ ${CMAKE_SOURCE_DIR}/NOTICE notice)
  string(FIND "${notice}" " This distribution" start)
  string(SUBSTRING "${notice}" ${start} -1 HERSHEY_LICENCE)
  configure_file(${ZARVOK_DEBIAN_DIR}/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)

  # Only in the package: Debian's own documents, and the game in /usr/games, where Debian
  # keeps games (an install elsewhere keeps it in bin/, which is on the user's PATH).
  install(CODE [[
    if(ZARVOK_DEBIAN_PACKAGE)
      set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
      file(MAKE_DIRECTORY "${root}/games")
      file(RENAME "${root}/bin/zarvok" "${root}/games/zarvok")
      file(RENAME "${root}/bin/zarvok-server" "${root}/games/zarvok-server")
      file(GLOB left "${root}/bin/*")
      if(NOT left)
        file(REMOVE_RECURSE "${root}/bin")
      endif()
    endif()]])
  install(CODE "
    if(ZARVOK_DEBIAN_PACKAGE)
      file(INSTALL ${CMAKE_BINARY_DIR}/packaging/copyright ${ZARVOK_DEB_CHANGELOG}
           DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/doc/zarvok\")
      file(INSTALL ${ZARVOK_DEBIAN_DIR}/zarvok.lintian-overrides
           DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/lintian/overrides\" RENAME zarvok)
    endif()")

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME zarvok)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_CUSTOM_INSTALL_VARIABLES ZARVOK_DEBIAN_PACKAGE=ON)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/cpack)
  set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_SOURCE_DIR}/dist)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice-and-marble board game for one to four players")
  string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Zarvok is a board game for one to four players at one PC, in 640 x 480"
    "pixels and 16 colours. Each of the four coloured seats is played by a"
    "person, by the computer, or left empty. Every seat owns four cars that"
    "race once around a cross-shaped track on the roll of a die; a car that"
    "lands on an opponent sends it back to its start or, with the drag race"
    "option on, races it for the hole. The first seat with all four cars home"
    "wins and enters the Hall of Fame.")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zarvok developers <zarvok@example.org>")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  include(CPack)
endif()
