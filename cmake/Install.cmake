# Installation and the Debian package. `cmake --install` (or `make install PREFIX=... DESTDIR=...`)
# puts the programs in bin/, their manual pages in share/man/, the compiled demo game in
# share/quelm/games/ and the README in share/doc/quelm/. `make package` makes a .deb of the same.

include(GNUInstallDirs)

set(QUELM_GAMES_DIR ${CMAKE_INSTALL_DATADIR}/quelm/games)

install(TARGETS quelm quelm-gamefile RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUELM_DEMO_PATHS} DESTINATION ${QUELM_GAMES_DIR})
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual pages name the demo game by the path it is installed at, which is known only when
# installing: a package is installed under another prefix than the one configured.
install(CODE "
  set(QUELM_DEMO_INSTALLED \"\${CMAKE_INSTALL_PREFIX}/${QUELM_GAMES_DIR}/LANTERN\")
  foreach(page quelm.6 quelm-gamefile.1)
    configure_file(\"${CMAKE_SOURCE_DIR}/man/\${page}\" \"${CMAKE_BINARY_DIR}/man/\${page}\" @ONLY)
  endforeach()
  file(INSTALL \"${CMAKE_BINARY_DIR}/man/quelm.6\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man6\")
  file(INSTALL \"${CMAKE_BINARY_DIR}/man/quelm-gamefile.1\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\")
")

# quelm --help names the installed demo by its place relative to the program itself.
file(RELATIVE_PATH QUELM_DEMO_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/quelm/games/LANTERN)
set_source_files_properties(src/driver/installed_demo.cpp PROPERTIES
  COMPILE_DEFINITIONS "QUELM_DEMO_FROM_BIN=\"${QUELM_DEMO_FROM_BIN}\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelm)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "player for compiled text adventures")
set(CPACK_PACKAGE_DESCRIPTION
  "QUELM plays text adventures compiled into a set of data files: a parser for typed English,\n\
the game's own scripts, built-in verbs, creatures, scoring, saved games, and a full-screen\n\
console with a status line and function keys, or plain standard input and output.\n\
quelm-gamefile compiles a game written as JSON into those files. A demo game is included.")
set(CPACK_PACKAGE_CONTACT "QUELM developers <quelm@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # libc6, libncursesw6, libtinfo6, libstdc++6 (quelm-gamefile)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)  # the install step then sees the package's own prefix
set(CPACK_STRIP_FILES ON)
include(CPack)
