# `make package`: one Debian package of the whole installation. Its library
# dependencies are read from the binaries; what they load at run time by name
# (the X11 platform plugin, the fonts the surfaces ask for) is declared here.
set(PACKAGE_DOC share/doc/varelo99)
add_custom_command(OUTPUT ${DESKTOP_OUT}/changelog.Debian.gz
  COMMAND sh -c "${GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/changelog > ${DESKTOP_OUT}/changelog.Debian.gz"
  DEPENDS changelog VERBATIM)
add_custom_target(packagechangelog ALL DEPENDS ${DESKTOP_OUT}/changelog.Debian.gz)
install(FILES copyright ${DESKTOP_OUT}/changelog.Debian.gz DESTINATION ${PACKAGE_DOC})
install(FILES lintian-overrides DESTINATION share/lintian/overrides RENAME varelo99)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varelo99)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multimedia encyclopedia Savoria 1999")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Savoria 1999 maintainers <maintainers@users.noreply.c-seed-fe0de359.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A French multimedia encyclopedia: linked articles, pictures, sounds,
videos, interactive maps, slide shows, 3D models, a timeline, guided tours,
a quiz and a poem generator. The package holds the viewer varelo99, the
day-in-history companion tdh, the data tool varelo99-data and the sample
encyclopedia.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
