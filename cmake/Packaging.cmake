# What an installed Zorvell consists of besides the executable, and the Debian
# package made of it with `cpack -G DEB`.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(ZORVELL_ID io.github.zorvell.Zorvell)
set(resources ${PROJECT_SOURCE_DIR}/resources)

install(FILES ${resources}/zorvell.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${resources}/icons/${size}x${size}/zorvell.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${resources}/${ZORVELL_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${resources}/${ZORVELL_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${resources}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME zorvell)

set(ZORVELL_MAINTAINER "The Zorvell developers <zorvell@users.noreply.github.com>"
  CACHE STRING "Maintainer named in the Debian package")
set(ZORVELL_HOMEPAGE "https://github.com/zorvell/zorvell")

# Debian's policy wants man pages and the changelog compressed.
set(packaging ${CMAKE_BINARY_DIR}/packaging)
function(zorvell_install_gzipped input destination)
  get_filename_component(name ${input} NAME)
  set(output ${packaging}/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${input} ${packaging}/${name}
    COMMAND gzip -9nf ${packaging}/${name}
    DEPENDS ${input} VERBATIM)
  add_custom_target(zorvell_gzip_${name} ALL DEPENDS ${output})
  install(FILES ${output} DESTINATION ${destination})
endfunction()

zorvell_install_gzipped(${resources}/zorvell.1 ${CMAKE_INSTALL_MANDIR}/man1)
configure_file(${resources}/changelog.in ${packaging}/source/changelog.Debian @ONLY)
zorvell_install_gzipped(${packaging}/source/changelog.Debian ${CMAKE_INSTALL_DATADIR}/doc/zorvell)

# The copyright file in Debian's machine-readable format, its notice and licence
# text taken from LICENSE so the two cannot disagree.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)\n\n(.*[^\n])" license "${license}")
set(ZORVELL_COPYRIGHT ${CMAKE_MATCH_1})
# In a field's text every line starts with a space, and an empty line is " .".
string(REPLACE "\n\n" "\n.\n" license_text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " ZORVELL_LICENSE_TEXT " ${license_text}")
configure_file(${resources}/copyright.in ${packaging}/copyright @ONLY)
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zorvell)

# Debian's dh_strip drops the compiler's version notes along with the symbols.
foreach(binary ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:zorvell>
    ${ZORVELL_SYNC_MODULE_INSTALL_DIR}/$<TARGET_FILE_NAME:zorvell-sync>)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${binary}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# cpack stores each file's time in the package; the build's SOURCE_DATE_EPOCH
# (cmake/BuildFlags.cmake) makes two packages of one commit alike.
if(ZORVELL_SOURCE_DATE_EPOCH)
  set(CPACK_ZORVELL_SOURCE_DATE_EPOCH ${ZORVELL_SOURCE_DATE_EPOCH})
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackSourceDate.cmake)
endif()

set(CPACK_PACKAGE_NAME zorvell)
set(CPACK_PACKAGE_VENDOR "The Zorvell developers")
set(CPACK_PACKAGE_CONTACT ${ZORVELL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "month calendar on the desktop, with notes for each day")
set(CPACK_PACKAGE_DESCRIPTION "\
Zorvell is a small month calendar that lives on the desktop: borderless,
below every other window, the wallpaper showing between its numbers.
Click a day to write a note for it, and rest the mouse on a day to read it.
A tray icon opens Preferences (colours with a live preview, first day of
the week, weekend days, position, alerts) and About.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZORVELL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own catalogues, so its dialogs and buttons follow the user's language; curl
# fetches the calendars a user subscribes to on the web.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, curl")
include(CPack)
