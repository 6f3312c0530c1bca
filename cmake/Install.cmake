# cmake --install: the programs and their data in one read-only program folder (lib/brisalto), launchers and
# the converter on the PATH (bin/), the MIME package, desktop entries and icons under share/.
# make deb: the same as a Debian package (CPack).
include(GNUInstallDirs)

set(BRIS_INSTALL_PROGRAM_DIR lib/brisalto)

set(bris_programs)
foreach(program Brisalto Brisforge Brisprobe brisalto-convert)
    if(TARGET ${program})
        list(APPEND bris_programs ${program})
    endif()
endforeach()
install(TARGETS ${bris_programs} RUNTIME DESTINATION ${BRIS_INSTALL_PROGRAM_DIR})
# The converter's output modules and the editor's player, which the programs load from their own folder.
foreach(module brisalto-convert-pictures brisalto-convert-sound brisalto-player)
    if(TARGET ${module})
        install(TARGETS ${module} LIBRARY DESTINATION ${BRIS_INSTALL_PROGRAM_DIR})
    endif()
endforeach()

# The delivered data beside the programs; the marker tells them their folder is shared. The icons go
# to share/icons only.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${BRIS_INSTALL_PROGRAM_DIR} PATTERN icons EXCLUDE)
file(WRITE ${CMAKE_BINARY_DIR}/installation-marker "Brisalto ${PROJECT_VERSION}, installed copy\n")
install(FILES ${CMAKE_BINARY_DIR}/installation-marker DESTINATION ${BRIS_INSTALL_PROGRAM_DIR}
    RENAME .installation)

# bin/brisalto, bin/brisforge, bin/brisprobe and bin/brisalto-convert: relative links into the program folder,
# which the programs find again through /proc/self/exe.
foreach(program IN LISTS bris_programs)
    string(TOLOWER ${program} launcher)
    set(link ${CMAKE_BINARY_DIR}/launchers/${launcher})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launchers)
    file(CREATE_LINK ../${BRIS_INSTALL_PROGRAM_DIR}/${program} ${link} SYMBOLIC)
    install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

install(FILES ${BRIS_DESKTOP_DIR}/brisalto.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${BRIS_DESKTOP_DIR}/brisalto.desktop ${BRIS_DESKTOP_DIR}/brisforge.desktop
    ${BRIS_DESKTOP_DIR}/brisprobe.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual pages of the four commands, the copyright file and the changelog, compressed as Debian's
# policy asks (gzip -9n: no name or time stamp inside, so the same files give the same bytes).
set(bris_package_docs)
foreach(page brisalto brisforge brisprobe brisalto-convert)
    set(out ${CMAKE_BINARY_DIR}/packaging/${page}.1.gz)
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
        COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/man/${page}.1 > ${out}
        DEPENDS ${CMAKE_SOURCE_DIR}/packaging/man/${page}.1)
    list(APPEND bris_package_docs ${out})
    install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${changelog}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
add_custom_target(bris_package_docs ALL DEPENDS ${bris_package_docs} ${changelog})
install(FILES ${changelog} ${CMAKE_SOURCE_DIR}/packaging/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brisalto)

# The Debian package: the libraries' packages found by dpkg-shlibdeps (the Qt platform plugins come with
# libqt6gui6), the data and desktop packages named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisalto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(BRIS_PACKAGE_CONTACT "Les auteurs de Brisalto <brisalto@example.org>" CACHE STRING
    "The maintainer the Debian package names")
set(CPACK_PACKAGE_CONTACT ${BRIS_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Harmonica tablature editor")
# Lines of at most 80 characters, as the control file wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Brisalto writes scores for the harmonica with both the staff and the holes,\nplays them back and exports them. Brisforge creates tuning files, Brisprobe\nchecks the installation, and brisalto-convert draws or plays a score from the\ncommand line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time, so dpkg-shlibdeps cannot see them: the sound font, the fonts the scores are drawn with
# (Liberation for the texts, Emmentaler for the music) and the desktop's databases.
# A sans-serif font for the window text: without one fontconfig answers with a monospaced font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "timgm6mb-soundfont, fonts-liberation2, fonts-dejavu-core, lilypond-fonts, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# CPack gives every package with a shared object under /usr/lib maintainer scripts that run ldconfig; the
# modules of the program folder are loaded by their path, so the package is rebuilt without them.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebWithoutLdconfig.cmake)
include(CPack)
