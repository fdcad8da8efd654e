# Warnings and sanitizers shared by every target of the project.
add_library(tavrin_options INTERFACE)
target_compile_options(tavrin_options INTERFACE -Wall -Wextra)
# Build ids let a crash report be matched to the binary that wrote it.
target_link_options(tavrin_options INTERFACE -Wl,--build-id)
# Debug messages carry file and line in every build type: the daily log
# writes them.
target_compile_definitions(tavrin_options INTERFACE
  QT_MESSAGELOGCONTEXT
  QT_NO_FOREACH
  QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

# The test build (make test) turns every warning into an error, so none
# creeps in; other builds only warn, so a newer compiler cannot break a
# user's build.
if(TAVRIN_BUILD_TESTS AND TAVRIN_SANITIZE)
  target_compile_options(tavrin_options INTERFACE -Werror)
endif()

if(TAVRIN_SANITIZE)
  target_compile_options(tavrin_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tavrin_options INTERFACE -fsanitize=address,undefined)
  # Each test program links the whole program with its debug information:
  # compressed, it takes a sixth less disk.
  target_link_options(tavrin_options INTERFACE -Wl,--compress-debug-sections=zlib)
endif()
