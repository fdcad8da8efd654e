# Libraries the program is built against. Every one of them is a Debian 12
# package installed by scripts/install-deps.sh.
find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Widgets Network Xml Svg X11Extras DBus Test LinguistTools)
# Qt Widgets' own header folder: the core header check reads its class names.
set(TAVRIN_QT_WIDGETS_DIR)
foreach(dir IN LISTS Qt5Widgets_INCLUDE_DIRS)
  if(dir MATCHES "/QtWidgets$")
    set(TAVRIN_QT_WIDGETS_DIR "${dir}")
  endif()
endforeach()

find_package(PkgConfig REQUIRED)
pkg_check_modules(HIDAPI   REQUIRED IMPORTED_TARGET hidapi-hidraw)
pkg_check_modules(UDEV     REQUIRED IMPORTED_TARGET libudev)
pkg_check_modules(CURL     REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(CRYPTO   REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(SODIUM   REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(CJSON    REQUIRED IMPORTED_TARGET libcjson)
pkg_check_modules(FFTW3    REQUIRED IMPORTED_TARGET fftw3)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(PULSE    REQUIRED IMPORTED_TARGET libpulse-simple libpulse)
pkg_check_modules(X11LIBS  REQUIRED IMPORTED_TARGET x11 xi xtst xext xcb)

find_package(Threads REQUIRED)
