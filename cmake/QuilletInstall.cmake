# What `cmake --install` puts under the prefix, and the Debian package
# `cpack -G DEB` makes of it:
#   bin/quillet, bin/quillet_auto        the program and its automation client
#   lib/lib*.so                          the four libraries and the platform's two
#   share/quillet/                       the shipped, read-only program-folder files
#   share/quillet/Quillet*.hilfe, Hilfe/ the help files and the pages of each language
#   share/quillet/Muster/                the example designs
#   share/applications/quillet.desktop   the menu entry, opening designs
#   share/icons/hicolor/scalable/apps/   the program's icon
#   share/mime/packages/quillet.xml      the design and template file types
# The installed program finds its libraries through $ORIGIN/../lib, and
# each user's program folder is made from share/quillet on first start
# (src/common/BenutzerOrdner.h).

set(QUILLET_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QUILLET_INSTALLED_LIBRARIES plenmora vaskort kalvo vuzevedur platform_core platform_ui)

set_target_properties(quillet quillet_auto PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
# The libraries find each other (platform_core) beside themselves.
set_target_properties(${QUILLET_INSTALLED_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS quillet quillet_auto RUNTIME DESTINATION bin)
install(TARGETS ${QUILLET_INSTALLED_LIBRARIES} LIBRARY DESTINATION lib)
install(DIRECTORY ${QUILLET_PACKAGING_DIR}/programmordner/ DESTINATION share/quillet)
# The help the build makes beside the program (src/app): the help files the
# shipped profile's language sections name and their pages.
install(FILES ${PROJECT_BINARY_DIR}/src/app/QuilletDeutsch.hilfe ${PROJECT_BINARY_DIR}/src/app/QuilletEnglish.hilfe
  DESTINATION share/quillet)
install(DIRECTORY ${PROJECT_BINARY_DIR}/src/app/Hilfe DESTINATION share/quillet)
# The example designs of the design folder, made at build time (src/app).
install(DIRECTORY ${QUILLET_BEISPIEL_ORDNER} DESTINATION share/quillet)
install(FILES ${QUILLET_PACKAGING_DIR}/quillet.desktop DESTINATION share/applications)
install(FILES ${QUILLET_PACKAGING_DIR}/quillet.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${QUILLET_PACKAGING_DIR}/quillet-mime.xml DESTINATION share/mime/packages
  RENAME quillet.xml)

# The Debian package. Its library dependencies come from dpkg-shlibdeps; Qt's
# platform plugins are loaded at run time, which no library dependency shows,
# so that package is named here. The desktop, MIME and icon databases are
# refreshed by the triggers desktop-file-utils, shared-mime-info and
# hicolor-icon-theme hold on their folders: no maintainer script is needed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VERSION ${QUILLET_PROGRAM_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillet developers <support@quillet.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Punching and editing of embroidery designs")
set(CPACK_PACKAGE_DESCRIPTION
  "Quillet punches (digitizes) and edits embroidery designs for industrial embroidery machines.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Our own libraries come with the package; dpkg-shlibdeps finds them here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS)
foreach(folder plenmora vaskort kalvo vuzevedur platform/core platform/gdi)
  list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/src/${folder})
endforeach()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_STRIP_FILES OFF)
include(CPack)
