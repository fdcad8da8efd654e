# cmake -DCHECK_INPUT=<file> -P CheckUiIncludes.cmake
#
# Fails when a file of the widget library includes a header that only the
# core may use: the keyboard's transport, the report builders and readers,
# the profile store. A page reaches the keyboard through the core.
#
# CHECK_INPUT is a CMake file that sets:
#   UI_SOURCES   the widget library's files (full paths);
#   SOURCE_ROOT  the folder the program's includes are relative to;
#   FORBIDDEN    what a file of the widget library may not include: a header
#                relative to SOURCE_ROOT ("hidInterface/MainHidInterFace.h"),
#                every header of a folder ("protocol/"), or a header of the
#                SDK by its name ("drovikSdkXml.h");
#   ALLOWED      (optional) the files that include one today,
#                "<file relative to SOURCE_ROOT>:<header as above>".
#
# An include is read as the compiler finds it: beside the file first, then
# from SOURCE_ROOT (or the SDK's folder), so "../../protocol/x.h" is
# protocol/x.h. An entry of ALLOWED that no file needs any longer is named,
# so that it can be taken off the list.

cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)

if(NOT DEFINED CHECK_INPUT)
  message(FATAL_ERROR "CheckUiIncludes: CHECK_INPUT is not set")
endif()
include("${CHECK_INPUT}")
foreach(var UI_SOURCES SOURCE_ROOT FORBIDDEN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckUiIncludes: ${CHECK_INPUT} does not set ${var}")
  endif()
endforeach()
cmake_path(SET root NORMALIZE "${SOURCE_ROOT}/")

# The forbidden entry that a header (relative to the root, or an SDK header's
# name) falls under, or "" in `out`.
function(forbidden_entry header out)
  set(found "")
  foreach(entry IN LISTS FORBIDDEN)
    if(entry MATCHES "/$")
      string(FIND "${header}" "${entry}" at)
      if(at EQUAL 0)
        set(found "${header}")
        break()
      endif()
    elseif(header STREQUAL entry)
      set(found "${header}")
      break()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(findings)
set(used_allowed)
foreach(source IN LISTS UI_SOURCES)
  if(NOT source MATCHES "\\.(h|hpp|cpp|cxx|cc)$")
    continue()
  endif()
  cmake_path(SET source NORMALIZE "${source}")
  cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${root}" OUTPUT_VARIABLE relative_source)
  cmake_path(GET source PARENT_PATH source_dir)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" included "${line}")
    # Where the compiler would find it: beside the file when it is there,
    # else from the root.
    cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${source_dir}" NORMALIZE OUTPUT_VARIABLE beside)
    if(EXISTS "${beside}")
      set(found_at "${beside}")
    else()
      cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${root}" NORMALIZE OUTPUT_VARIABLE found_at)
    endif()
    string(FIND "${found_at}" "${root}" at)
    if(at EQUAL 0)
      cmake_path(RELATIVE_PATH found_at BASE_DIRECTORY "${root}" OUTPUT_VARIABLE header)
    else()
      cmake_path(GET included FILENAME header)
    endif()
    forbidden_entry("${header}" entry)
    if(entry STREQUAL "")
      continue()
    endif()
    set(key "${relative_source}:${header}")
    if(key IN_LIST ALLOWED)
      list(APPEND used_allowed "${key}")
    else()
      list(APPEND findings "${relative_source}: includes ${header}, which only the core may use")
    endif()
  endforeach()
endforeach()

foreach(key IN LISTS ALLOWED)
  if(NOT key IN_LIST used_allowed)
    message(NOTICE "CheckUiIncludes: ${key} is allowed but no longer included: take it off the list")
  endif()
endforeach()

if(findings)
  foreach(finding IN LISTS findings)
    message(NOTICE "${finding}")
  endforeach()
  list(LENGTH findings count)
  message(FATAL_ERROR "Files of the widget library include the core's transport, reports or store (${count} findings above)")
endif()
list(LENGTH used_allowed count)
message(STATUS "No new include of the transport, reports or store in the widget library (${count} known)")
