# What `cmake --install` puts where, and the Debian package `cpack -G DEB`
# makes of it:
#   bin/                                  robot, robot-run, zero
#   share/shagateli/resources/            help pages, examples, tasks, icons, the
#                                         desktop files, readme.txt, license.txt
#                                         (ResourcesFolder() looks here)
#   share/applications/, share/mime/packages/, share/icons/hicolor/
#                                         the desktop entry, the file types and
#                                         the icon, for the desktop's menus
# The language files are installed by tools/make_loc.
include(GNUInstallDirs)

foreach(program robot robot-run zero)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

set(ROBOT_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
set(ROBOT_SHARE ${CMAKE_INSTALL_DATADIR}/shagateli)
install(DIRECTORY ${ROBOT_RESOURCES}/help ${ROBOT_RESOURCES}/examples ${ROBOT_RESOURCES}/tasks
  ${ROBOT_RESOURCES}/icons ${ROBOT_RESOURCES}/desktop
  DESTINATION ${ROBOT_SHARE}/resources)
install(FILES ${ROBOT_RESOURCES}/readme.txt ${ROBOT_RESOURCES}/license.txt
  DESTINATION ${ROBOT_SHARE}/resources)

install(FILES ${ROBOT_RESOURCES}/desktop/shagateli-robot.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ROBOT_RESOURCES}/desktop/shagateli-robot.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size 16 32 48 64 128 256)
  install(FILES ${ROBOT_RESOURCES}/icons/shagateli-robot-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME shagateli-robot.png)
endforeach()
install(FILES ${ROBOT_RESOURCES}/icons/shagateli-robot.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ROBOT_RESOURCES}/license.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/shagateli RENAME copyright)

# The Debian package. The libraries the programs link come from
# dpkg-shlibdeps; Qt's window-system plugins and the fonts the windows name
# are needed beside them. The desktop's own triggers take in the desktop
# entry, the file types and the icon, so the package needs no scripts.
set(CPACK_PACKAGE_NAME shagateli)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Шагатели")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Шагатели: программа-тренажер для изучения алгоритмов")
set(CPACK_PACKAGE_DESCRIPTION
  "A training environment for studying algorithms: a small teaching language with Russian and "
  "English keywords, a syntax-highlighting editor with step-by-step debugging, and three "
  "performers, the Robot in its maze, the Drawer and the Turtle. Includes the headless runner "
  "robot-run and the zero program.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Shagateli developers <shagateli@localhost>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
include(CPack)
