# `cmake --install <build dir> [--prefix <dir>]` lays the program out under
# the prefix as a Debian package does under /usr:
#
#   bin/tavrin
#   bin/tavrin-updater                         puts a files update in place
#   bin/tavrin-install-package                 the privileged step of a package update
#   lib/tavrin/*.so                            the libraries, when built shared
#   share/tavrin/translation/*.qm              the language files
#   share/tavrin/images/hidImages/*.png        the keyboard pictures
#   share/tavrin/update-signing-key.pub        the publisher's key the updates are checked with
#   share/applications/tavrin.desktop          the menu entry
#   share/icons/hicolor/<N>x<N>/apps/tavrin.png, scalable/apps/tavrin.svg
#   lib/udev/rules.d/70-tavrin-keyboards.rules (TAVRIN_UDEV_RULES_DIR)
#
# The program finds its files as ../share/tavrin/ from its own folder (see
# src/util/programFiles.h), so the prefix is not built into it.
include(GNUInstallDirs)

# A relative folder lies below the prefix. A Debian package built with the
# prefix /usr gives /lib/udev/rules.d here (udev reads /usr/lib/udev/rules.d
# as well where /usr is merged); a local install under /usr/local needs the
# rule copied to /etc/udev/rules.d, since udev does not read /usr/local.
set(TAVRIN_UDEV_RULES_DIR "lib/udev/rules.d" CACHE PATH
    "Folder the udev rule is installed to (relative: below the install prefix)")

if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "The installed program looks for its files in ../share/tavrin beside bin/; "
                  "with CMAKE_INSTALL_BINDIR=${CMAKE_INSTALL_BINDIR} and "
                  "CMAKE_INSTALL_DATADIR=${CMAKE_INSTALL_DATADIR} it will not find them.")
endif()

foreach(folder TAVRIN_APP_DIR TAVRIN_ICON_THEME_DIR)
  if(NOT ${folder})
    message(FATAL_ERROR "${folder} is not set before the install rules")
  endif()
endforeach()

set(tavrin_data_dir "${CMAKE_INSTALL_DATADIR}/tavrin")
install(TARGETS tavrin tavrin-updater tavrin-install-package RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# Trusted by the updater and the package step: writable by its owner only
# (root, in a package).
install(FILES "${TAVRIN_APP_DIR}/update-signing-key.pub" DESTINATION "${tavrin_data_dir}"
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# A build with shared libraries (the test build) installs them in a folder of
# the program's own, where the installed program looks for them.
#
# The build lays them out the same way beside its bin/ and links the program
# and them with the run paths they are installed with, so the install copies
# them as they are. A run path changed at install time would be padded in the
# build tree, and CMake pads with an empty entry, which makes the loader
# search the working folder.
if(TAVRIN_SHARED_LIBS)
  set(tavrin_lib_dir "${CMAKE_INSTALL_LIBDIR}/tavrin")
  install(TARGETS tavrin_clock drovikSdk tavrin_core tavrin_ui LIBRARY DESTINATION "${tavrin_lib_dir}")
  file(RELATIVE_PATH lib_from_bin "/${CMAKE_INSTALL_BINDIR}" "/${tavrin_lib_dir}")
  get_filename_component(build_lib_dir "${TAVRIN_APP_DIR}/${lib_from_bin}" ABSOLUTE)
  set_target_properties(tavrin PROPERTIES INSTALL_RPATH "$ORIGIN/${lib_from_bin}" BUILD_WITH_INSTALL_RPATH ON)
  foreach(lib tavrin_clock drovikSdk tavrin_core tavrin_ui)
    set_target_properties(${lib} PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON
                                            LIBRARY_OUTPUT_DIRECTORY "${build_lib_dir}")
  endforeach()
endif()
install(DIRECTORY "${TAVRIN_APP_DIR}/translation/"
        DESTINATION "${tavrin_data_dir}/translation"
        FILES_MATCHING PATTERN "*.qm")
install(DIRECTORY "${TAVRIN_APP_DIR}/images/hidImages/"
        DESTINATION "${tavrin_data_dir}/images/hidImages"
        FILES_MATCHING PATTERN "*.png")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/tavrin.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(DIRECTORY "${TAVRIN_ICON_THEME_DIR}/"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/tavrin.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/70-tavrin-keyboards.rules"
        DESTINATION "${TAVRIN_UDEV_RULES_DIR}")
