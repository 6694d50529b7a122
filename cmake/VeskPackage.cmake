# Installation (cmake --install) and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

foreach(program vesk vesk-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/examples/JWC_TEMP.TXT
  DESTINATION ${CMAKE_INSTALL_DATADIR}/vesk/examples)
add_subdirectory(${PROJECT_SOURCE_DIR}/jwcad ${PROJECT_BINARY_DIR}/jwcad)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VENDOR "Vesk")
set(CPACK_PACKAGE_CONTACT "Vesk developers <vesk@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "lists the pictures that a Jw_cad drawing refers to and whether each is there")
set(CPACK_PACKAGE_DESCRIPTION
  "Vesk runs as an external transformation of Jw_cad (also under Wine), shows the selection\n\
and lists every picture reference with a mark: found, missing, undecidable or on a network share.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries come from the programs themselves; the Qt platform plugins and the fonts that
# stand in for the Japanese faces of drawings are loaded at run time and must be named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine")
set(CPACK_STRIP_FILES ON)
include(CPack)
