# The Debian package: cpack -G DEB in a build configured with the prefix /usr (scripts/package).

# What Debian wants beside every package: the licence and the history.
set(ORVALIS_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${ORVALIS_CHANGELOG}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${ORVALIS_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(orvalis_changelog ALL DEPENDS ${ORVALIS_CHANGELOG})
install(FILES packaging/copyright ${ORVALIS_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvalis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Orvalis developers <developers@orvalis.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "download daily rainfall and river-flow series of stations")
# The summary is the synopsis line; CPack indents these lines beneath it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A wizard for hydrologists and engineers narrows the monitoring stations of a
hydrological web service down by basin, river, state, city or operating
entity, finds stations by name or code and on an offline map, exports the
list as CSV or GeoJSON, and saves each chosen station's daily series for a
month range as a text file. The command-line tool orvalis-download does the same downloads
without a display, for scripts and scheduled jobs; orvalis-demo-service is a
stand-in service on the local machine. In Brazilian Portuguese, English and
German.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # orvalis_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvalis.org/")
# Libraries (Marble's among them) from dpkg-shlibdeps. Loaded at run time: Qt's image plugins, Qt's
# own translations, the station map's plain theme and Marble's plugins (its .pn2 reader among them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt5-image-formats-plugins, qttranslations5-l10n, marble-qt-data, marble-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
