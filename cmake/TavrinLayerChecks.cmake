# The build's checks of the two layers (tavrin_core without widgets,
# tavrin_ui above it). src/CMakeLists.txt applies them to the program;
# tests/cmake/ applies the same functions to small fixtures.

# tavrin_check_source_folders(<root> CORE <files...> UI <files...>)
#
# A file's folder says its layer: no file of the core lies under <root>/ui/,
# none of the widget library outside it. Relative paths are taken from
# <root>; every path is normalised first, so "device/../ui/page.cpp" is a
# file under ui/.
function(tavrin_check_source_folders root)
  cmake_parse_arguments(F "" "" "CORE;UI" ${ARGN})
  cmake_path(SET ui_root NORMALIZE "${root}/ui/")
  foreach(layer CORE UI)
    foreach(source IN LISTS F_${layer})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${root}" NORMALIZE)
      string(FIND "${source}" "${ui_root}" at)
      if(at EQUAL 0)
        set(under_ui TRUE)
      else()
        set(under_ui FALSE)
      endif()
      if(layer STREQUAL "CORE" AND under_ui)
        message(FATAL_ERROR "${source} lies under ui/ but is built into tavrin_core")
      elseif(layer STREQUAL "UI" AND NOT under_ui)
        message(FATAL_ERROR "${source} lies outside ui/ but is built into tavrin_ui")
      endif()
    endforeach()
  endforeach()
endfunction()

# tavrin_add_layer_check(<library> <check program>)
#
# A program that links every object of <library>, and no library that
# <library> does not link itself, so that a call into Qt Widgets anywhere in
# it (or into the widget library) fails the build, whether <library> is
# static or shared:
#   static  the program takes the whole archive, so every object is linked
#           and its undefined symbols must be found;
#   shared  the library is linked with --no-undefined (its own link fails on
#           a symbol none of its libraries defines), and the program checks
#           the library's undefined symbols again, with the library kept
#           although the program uses none of it.
function(tavrin_add_layer_check library check)
  set(main "${CMAKE_CURRENT_BINARY_DIR}/${check}_main.cpp")
  file(WRITE "${main}" "int main() { return 0; }\n")
  add_executable(${check} "${main}")
  set_target_properties(${check} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  get_target_property(type ${library} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    target_link_options(${library} PRIVATE "LINKER:--no-undefined")
    target_link_options(${check} PRIVATE "LINKER:--no-as-needed" "LINKER:--no-allow-shlib-undefined")
    target_link_libraries(${check} PRIVATE ${library})
  elseif(type STREQUAL "STATIC_LIBRARY")
    target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  else()
    message(FATAL_ERROR "tavrin_add_layer_check: ${library} is a ${type}, not a static or shared library")
  endif()
endfunction()
