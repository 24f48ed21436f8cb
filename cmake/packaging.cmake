# The Debian package: cpack -G DEB in a build folder, or scripts/package.sh.
if(ZEMTREL_CORE_ONLY)
  return()
endif()

set(ZEMTREL_PACKAGE_MAINTAINER "Zemtrel developers <maintainers@zemtrel.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zemtrel)
set(CPACK_PACKAGE_VENDOR "${ZEMTREL_CREDIT_LINE}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "battery monitor that logs the charge history")
set(CPACK_PACKAGE_DESCRIPTION
    "Zemtrel watches a notebook's battery: every second it shows whether the machine runs on
AC power or on battery, the charge in percent and the time left, in a small window and in
a tray icon whose picture tells the charge. Every minute it appends a line to a CSV log and
draws the charge history as a graph. Its texts are Japanese.

zemtrel-report writes the status and the graph from the command line.")
# A package installs below /usr whatever prefix the build folder was configured with.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZEMTREL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZEMTREL_WEB_ADDRESS}")
# The libraries come from dpkg-shlibdeps; the icon theme holds the icon's folders, and the
# window's Japanese texts need a font that has them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hicolor-icon-theme, fonts-ipafont-gothic")

# Files below /etc are the administrator's once installed: dpkg asks before replacing them.
get_property(configuration_files GLOBAL PROPERTY ZEMTREL_CONFIGURATION_FILES)
if(configuration_files)
  list(JOIN configuration_files "\n" conffiles)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles "${conffiles}\n")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles)
endif()

include(CPack)
