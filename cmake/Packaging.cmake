# SPDX-License-Identifier: GPL-3.0-or-later
# Install layout and the Debian package (cpack -G DEB).
#
#   bin/periodictable                      -> ../libexec/quenlor-periodic-table/periodictable
#   libexec/quenlor-periodic-table/        the program and its version-check module
#                                          (ptversioncheck.so); it finds its data next to itself:
#     data  -> ../../share/quenlor-periodic-table/data
#     media -> ../../share/quenlor-periodic-table/media   (when the build has one)
#     translations -> ../../share/quenlor-periodic-table/translations
#   share/quenlor-periodic-table/          the data folder (and media folder) and the
#                                          compiled interface translations
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man1,
#   share/doc/quenlor-periodic-table       desktop integration and documents
include(GNUInstallDirs)

set(PT_PACKAGE_NAME quenlor-periodic-table)
set(PT_APP_ID io.github.quenlor.PeriodicTable)
set(PT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(PT_APPDIR ${CMAKE_INSTALL_LIBEXECDIR}/${PT_PACKAGE_NAME})
set(PT_SHAREDIR ${CMAKE_INSTALL_DATADIR}/${PT_PACKAGE_NAME})
set(PT_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PT_PACKAGE_NAME})
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian wants the manual page and the changelog compressed, without time stamps.
set(PT_PACKAGING_BIN ${CMAKE_BINARY_DIR}/packaging)
set(PT_GZIPPED)
foreach(doc periodictable.1 changelog)
  add_custom_command(
    OUTPUT ${PT_PACKAGING_BIN}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PT_PACKAGING_BIN}
    COMMAND ${Python3_EXECUTABLE} ${PT_PACKAGING_DIR}/gzip-max.py
            ${PT_PACKAGING_DIR}/${doc} ${PT_PACKAGING_BIN}/${doc}.gz
    DEPENDS ${PT_PACKAGING_DIR}/${doc} ${PT_PACKAGING_DIR}/gzip-max.py
    VERBATIM)
  list(APPEND PT_GZIPPED ${PT_PACKAGING_BIN}/${doc}.gz)
endforeach()
add_custom_target(ptpackagingdocs ALL DEPENDS ${PT_GZIPPED})

# Resolve every symbol at start-up and keep the relocations read-only after.
target_link_options(periodictable PRIVATE LINKER:-z,relro LINKER:-z,now)
install(TARGETS periodictable RUNTIME DESTINATION ${PT_APPDIR})
# The version check's network module, loaded from the program's own folder.
target_link_options(ptversioncheck PRIVATE LINKER:-z,relro LINKER:-z,now)
install(TARGETS ptversioncheck LIBRARY DESTINATION ${PT_APPDIR})
install(DIRECTORY ${PT_DATA_ROOT}/data DESTINATION ${PT_SHAREDIR})
install(DIRECTORY ${PT_DATA_ROOT}/media DESTINATION ${PT_SHAREDIR} OPTIONAL)
install(FILES ${PT_QM_FILES} DESTINATION ${PT_SHAREDIR}/translations)

# Relative links, so the tree can be moved as a whole (DESTDIR, packages).
file(RELATIVE_PATH PT_APP_TO_SHARE
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/${PT_PACKAGE_NAME} ${CMAKE_INSTALL_FULL_DATADIR}/${PT_PACKAGE_NAME})
file(RELATIVE_PATH PT_BIN_TO_APP ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/${PT_PACKAGE_NAME})
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${root}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK ${PT_BIN_TO_APP}/periodictable \"\${root}/${CMAKE_INSTALL_BINDIR}/periodictable\" SYMBOLIC)
  file(CREATE_LINK ${PT_APP_TO_SHARE}/data \"\${root}/${PT_APPDIR}/data\" SYMBOLIC)
  file(CREATE_LINK ${PT_APP_TO_SHARE}/translations \"\${root}/${PT_APPDIR}/translations\" SYMBOLIC)
  if(IS_DIRECTORY \"${PT_DATA_ROOT}/media\")
    file(CREATE_LINK ${PT_APP_TO_SHARE}/media \"\${root}/${PT_APPDIR}/media\" SYMBOLIC)
  endif()
")

install(FILES ${PT_PACKAGING_DIR}/${PT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PT_PACKAGING_DIR}/${PT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PT_PACKAGING_DIR}/icons/${PT_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PT_PACKAGING_DIR}/icons/hicolor/${size}x${size}/apps/${PT_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PT_PACKAGING_BIN}/periodictable.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PT_PACKAGING_BIN}/changelog.gz ${PT_PACKAGING_DIR}/copyright DESTINATION ${PT_DOCDIR})
install(FILES ${PT_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${PT_PACKAGE_NAME})

# The Debian package. dpkg-shlibdeps finds the libraries the program links;
# the Qt platform plugins and the font it draws with are loaded at run time,
# so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PT_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quenlor Periodic Table developers")
set(CPACK_PACKAGE_CONTACT "Quenlor Periodic Table developers <periodictable@quenlor.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/quenlor/PeriodicTable")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "interactive periodic table of the elements
An interactive periodic table of the 118 chemical elements for the desktop.
Point at a tile to name the element and click it to read its page: facts
and figures, how and when it was found, its isotopes and compounds.
.
The table can be coloured by state of matter at any temperature or by ten
properties. Further views chart a property across the elements, search the
pages by keyword, compare atomic radii and show a model of the electron
shells. The interface is available in nine languages; all pages are
offline.")
include(CPack)
