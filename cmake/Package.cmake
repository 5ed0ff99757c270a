# The Debian package: cpack -G DEB in a build configured with the prefix /usr (scripts/package).

# What Debian wants beside every package: the licence and the history.
set(ORVALIS_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${ORVALIS_CHANGELOG}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${ORVALIS_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(orvalis_changelog ALL DEPENDS ${ORVALIS_CHANGELOG})
install(FILES packaging/copyright ${ORVALIS_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Two packages: "orvalis", the programs without the station map, and "orvalis-map", the map's plugin
# with Marble (and through it QtWebEngine), which "orvalis" recommends.
if(ORVALIS_MAP)
  install(FILES packaging/copyright ${ORVALIS_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvalis-map
          COMPONENT map)
  set(CPACK_COMPONENTS_ALL program map)
else()
  set(CPACK_COMPONENTS_ALL program)
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME orvalis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Orvalis developers <developers@orvalis.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # <package>_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvalis.org/")
# Libraries from dpkg-shlibdeps, for each package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)

# CPack indents the description's lines beneath the synopsis; Debian wants them within 80 columns.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME orvalis)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
"download daily rainfall and river-flow series of stations
A wizard for hydrologists and engineers narrows the monitoring stations of a
hydrological web service down by basin, river, state, city or operating
entity, finds stations by name or code, exports the list as CSV or GeoJSON,
and saves each chosen station's daily series for a month range as a text
file. The command-line tool orvalis-download does the same downloads without
a display, for scripts and scheduled jobs; orvalis-demo-service is a stand-in
service on the local machine. In Brazilian Portuguese, English and German.
.
The station map is in the package orvalis-map.")
# Loaded at run time: Qt's image plugins and Qt's own translations.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "qt5-image-formats-plugins, qttranslations5-l10n")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "orvalis-map")

set(CPACK_DEBIAN_MAP_PACKAGE_NAME orvalis-map)
set(CPACK_COMPONENT_MAP_DESCRIPTION
"station map for Orvalis
Shows the stations of Orvalis's station step on an offline map beside the
station table: ticked stations stand out, a click ticks a station and a drag
ticks an area. Drawn by Marble with its offline plain map; nothing is fetched
from the network.")
# Marble's widget library comes from dpkg-shlibdeps; loaded at run time: the plain map's data and
# Marble's plugins (among them the reader of that map's files).
set(CPACK_DEBIAN_MAP_PACKAGE_DEPENDS "orvalis (= ${PROJECT_VERSION}), marble-qt-data, marble-plugins")
include(CPack)
