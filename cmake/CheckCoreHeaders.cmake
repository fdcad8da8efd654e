# cmake -DCHECK_INPUT=<file> -P CheckCoreHeaders.cmake
#
# Fails when a header of the widget-free core names a widget type. The core
# does not link Qt Widgets, so a widget call in it fails the link of
# tavrin_core_layer_check; a pointer to a widget in a header does not, since
# a forward declaration links nothing. This check reads the headers instead.
#
# CHECK_INPUT is a CMake file that sets:
#   CORE_HEADERS    the headers of the core (full paths);
#   UI_HEADERS      the headers of the widget library;
#   QT_WIDGETS_DIR  Qt Widgets' include folder;
#   UI_ROOT         (optional) the folder the includes are relative to;
#   ALLOWED         (optional) exceptions, "<header file name>:<type>",
#                   each with its reason where it is set.
#
# A widget type is a class of Qt Widgets (a header name in QT_WIDGETS_DIR:
# QWidget, QLabel, QAction, ...) or a class or struct of ours, declared in
# one of the headers, that derives from one, directly or through other
# classes of ours. A core header fails when, outside comments and string
# literals, it names such a type (a forward declaration counts), includes a
# header of Qt Widgets or a generated form (ui_*.h), or includes a header of
# the widget library (beside the header, or relative to UI_ROOT).

cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)

if(NOT DEFINED CHECK_INPUT)
  message(FATAL_ERROR "CheckCoreHeaders: CHECK_INPUT is not set")
endif()
include("${CHECK_INPUT}")
foreach(var CORE_HEADERS UI_HEADERS QT_WIDGETS_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckCoreHeaders: ${CHECK_INPUT} does not set ${var}")
  endif()
endforeach()
set(core_headers ${CORE_HEADERS})
set(ui_headers)
foreach(header IN LISTS UI_HEADERS)
  cmake_path(SET header NORMALIZE "${header}")
  list(APPEND ui_headers "${header}")
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/CodeText.cmake")

# The classes of Qt Widgets: its headers named after a class.
file(GLOB qt_headers RELATIVE "${QT_WIDGETS_DIR}" "${QT_WIDGETS_DIR}/Q*")
set(widget_types)
foreach(name IN LISTS qt_headers)
  if(name MATCHES "^Q[A-Za-z0-9_]+$")
    list(APPEND widget_types "${name}")
  endif()
endforeach()
if(NOT widget_types MATCHES "(^|;)QWidget(;|$)")
  message(FATAL_ERROR "CheckCoreHeaders: no QWidget header in ${QT_WIDGETS_DIR}")
endif()

# Our classes with their bases, from every header.
set(class_names)
foreach(header IN LISTS core_headers ui_headers)
  code_of("${header}" code)
  string(REGEX MATCHALL "(class|struct)[ \t\r\n]+[A-Za-z_][A-Za-z0-9_]*[ \t\r\n]*(final[ \t\r\n]*)?:[^:{][^{]*\\{"
         declarations "${code}")
  foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE "^(class|struct)[ \t\r\n]+([A-Za-z_][A-Za-z0-9_]*).*" "\\2" name "${declaration}")
    string(REGEX REPLACE "^[^:]*:" "" bases "${declaration}")
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" base_names "${bases}")
    list(APPEND class_names "${name}")
    set("bases_of_${name}" ${base_names} ${bases_of_${name}})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES class_names)

# Ours that derive from a widget type, until no more are found.
set(grew TRUE)
while(grew)
  set(grew FALSE)
  foreach(name IN LISTS class_names)
    if(name IN_LIST widget_types)
      continue()
    endif()
    foreach(base IN LISTS bases_of_${name})
      if(base IN_LIST widget_types)
        list(APPEND widget_types "${name}")
        set(grew TRUE)
        break()
      endif()
    endforeach()
  endforeach()
endwhile()

set(findings)
foreach(header IN LISTS core_headers)
  get_filename_component(file_name "${header}" NAME)
  code_of("${header}" code)
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" names "${code}")
  list(REMOVE_DUPLICATES names)
  foreach(name IN LISTS names)
    if(name IN_LIST widget_types AND NOT "${file_name}:${name}" IN_LIST ALLOWED)
      list(APPEND findings "${header}: names the widget type ${name}")
    endif()
  endforeach()
  # Includes, read from the file itself (the code above has no strings).
  file(STRINGS "${header}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" included "${line}")
    get_filename_component(included_name "${included}" NAME)
    if(included MATCHES "^QtWidgets(/|$)" OR included_name MATCHES "^ui_.*\\.h$")
      list(APPEND findings "${header}: includes the widget header ${included}")
    else()
      # As the compiler finds it: beside the header, or from UI_ROOT; a path
      # that climbs out of a folder ("../ui/...") counts where it lands.
      get_filename_component(header_dir "${header}" DIRECTORY)
      cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${header_dir}" NORMALIZE OUTPUT_VARIABLE beside)
      set(from_root "")
      if(DEFINED UI_ROOT)
        cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${UI_ROOT}" NORMALIZE OUTPUT_VARIABLE from_root)
      endif()
      if(beside IN_LIST ui_headers OR from_root IN_LIST ui_headers)
        list(APPEND findings "${header}: includes the widget library's header ${included}")
      endif()
    endif()
  endforeach()
endforeach()

if(findings)
  foreach(finding IN LISTS findings)
    message(NOTICE "${finding}")
  endforeach()
  list(LENGTH findings count)
  message(FATAL_ERROR "Headers of the widget-free core refer to widgets (${count} findings above)")
endif()
list(LENGTH core_headers count)
message(STATUS "${count} core headers name no widget type")
