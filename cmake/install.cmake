# Installed, Vorendo is a read-only program directory <prefix>/lib/vorendo with
# the programs and the shipped data; the commands on the PATH are links into it,
# so each program still finds its program directory beside its executable.
# People's labels, books and settings go to their own data directory.
include(GNUInstallDirs)
# Packaging takes what was built; it never rebuilds (the package test runs
# beside the other tests, whose programs must not change under them).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(VORENDO_INSTALL_DIR lib/vorendo)

install(TARGETS Vorendo VorendoPreview vorendo-lbl vorendo-lib vorendo-book RUNTIME DESTINATION ${VORENDO_INSTALL_DIR})
install(FILES ${shipped_data} DESTINATION ${VORENDO_INSTALL_DIR}/LIBRARY)
install(FILES ${book_template} ${sample_book} DESTINATION ${VORENDO_INSTALL_DIR}/DATABASE)
install(FILES ${sample_label} DESTINATION ${VORENDO_INSTALL_DIR}/LABEL)
# Marks the directory as installed, so that not even root writes into it.
install(FILES ${CMAKE_SOURCE_DIR}/data/package/INSTALLED DESTINATION ${VORENDO_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/LANGUAGE ${CMAKE_SOURCE_DIR}/data/HELP DESTINATION ${VORENDO_INSTALL_DIR})
install(FILES ${guide_pictures} DESTINATION ${VORENDO_INSTALL_DIR}/HELP)
install(FILES ${italian_language} DESTINATION ${VORENDO_INSTALL_DIR}/LANGUAGE)

set(command_links ${CMAKE_BINARY_DIR}/command-links)
file(MAKE_DIRECTORY ${command_links})
foreach(link IN ITEMS vorendo:Vorendo vorendo-preview:VorendoPreview vorendo-lbl:vorendo-lbl vorendo-lib:vorendo-lib vorendo-book:vorendo-book)
  string(REPLACE ":" ";" link ${link})
  list(GET link 0 command)
  list(GET link 1 program)
  file(CREATE_LINK ../${VORENDO_INSTALL_DIR}/${program} ${command_links}/${command} SYMBOLIC)
  install(FILES ${command_links}/${command} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

set(desktop ${CMAKE_SOURCE_DIR}/data/desktop)
install(FILES ${desktop}/org.vorendo.Vorendo.desktop ${desktop}/org.vorendo.VorendoPreview.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/org.vorendo.Vorendo.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME org.vorendo.Vorendo.xml)
install(FILES ${desktop}/org.vorendo.Vorendo.svg ${desktop}/org.vorendo.VorendoPreview.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${desktop}/application-x-vorendo-label.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
configure_file(${desktop}/org.vorendo.Vorendo.metainfo.xml ${CMAKE_BINARY_DIR}/org.vorendo.Vorendo.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/org.vorendo.Vorendo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants the copyright and a compressed changelog in the package's doc directory.
configure_file(${CMAKE_SOURCE_DIR}/data/package/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
set(changelog_gz ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/changelog > ${changelog_gz}
  DEPENDS ${CMAKE_BINARY_DIR}/changelog)
add_custom_target(package_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${CMAKE_SOURCE_DIR}/data/package/copyright ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorendo)

# A manual page for every command the package puts on the path, compressed as Debian wants them.
set(manual_pages)
foreach(command IN ITEMS vorendo vorendo-preview vorendo-lbl vorendo-lib vorendo-book)
  set(page_gz ${CMAKE_BINARY_DIR}/man/${command}.1.gz)
  add_custom_command(OUTPUT ${page_gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/man/${command}.1 > ${page_gz}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/man/${command}.1)
  list(APPEND manual_pages ${page_gz})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME vorendo)
set(CPACK_PACKAGE_VENDOR "The Vorendo developers")
set(CPACK_PACKAGE_CONTACT "The Vorendo developers <maintainers@users.noreply.c-seed-3a90f4d6.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "label designer and label printing program")
set(CPACK_PACKAGE_DESCRIPTION
    "Vorendo designs self-adhesive labels and prints them into the slots of real\n"
    "label sheets and continuous forms: address labels from an address book,\n"
    "product and shelf labels with barcodes, and serial-numbered tags with\n"
    "counters. It ships sheet formats for A4 and US Letter office sheets, round\n"
    "and CD labels and tractor-fed forms.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins are loaded, not linked, so the dependency computation cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
# vorendo-lib import-glabels reads the sheet templates of that package.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "glabels-data")
include(CPack)
