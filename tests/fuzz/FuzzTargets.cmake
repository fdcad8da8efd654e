# The fuzz targets over the program's code, built from its core library in
# the fuzz build (TAVRIN_FUZZ, see the top-level CMakeLists.txt):
#   link_reply_fuzz  the device link's reply dispatcher
add_executable(link_reply_fuzz "${CMAKE_CURRENT_LIST_DIR}/link_reply_fuzz.cpp")
target_link_libraries(link_reply_fuzz PRIVATE tavrin_core tavrin_options)
target_link_options(link_reply_fuzz PRIVATE -fsanitize=fuzzer)
