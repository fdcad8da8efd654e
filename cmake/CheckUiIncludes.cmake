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
#                "<file relative to SOURCE_ROOT>:<header as above>";
#   FORBIDDEN_USES (optional) what a file of the widget library may not name
#                in its code, whatever it includes: an identifier
#                ("MainHidInterFace", a namespace such as "hidReport"), or
#                every identifier that begins with a prefix ("CDrovikXML_*");
#   ALLOWED_USES (optional) the files that name one today,
#                "<file relative to SOURCE_ROOT>:<name as above>".
#
# An include is read as the compiler finds it: beside the file first, then
# from SOURCE_ROOT (or the SDK's folder), so "../../protocol/x.h" is
# protocol/x.h. A use is read from the code alone: comments, string and
# character literals and include lines do not count. An entry of ALLOWED or
# ALLOWED_USES that no file needs any longer fails the check, naming it, so
# that it is taken off the list.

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

# The regular expression that finds a FORBIDDEN_USES entry as a whole name
# (or, for "prefix*", as the start of one) in `out`.
function(use_pattern entry out)
  if(entry MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\*$")
    set(pattern "(^|[^A-Za-z0-9_])${CMAKE_MATCH_1}")
  elseif(entry MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    set(pattern "(^|[^A-Za-z0-9_])${entry}($|[^A-Za-z0-9_])")
  else()
    message(FATAL_ERROR "CheckUiIncludes: \"${entry}\" in FORBIDDEN_USES is neither a name nor \"prefix*\"")
  endif()
  set(${out} "${pattern}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/CodeText.cmake")

set(findings)
set(used_allowed)
set(used_allowed_uses)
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
  if(FORBIDDEN_USES)
    code_of("${source}" code)
    # What a file includes is the include rule's.
    string(REGEX REPLACE "(^|\n)[ \t]*#[ \t]*include[^\n]*" "\\1" code "${code}")
    foreach(entry IN LISTS FORBIDDEN_USES)
      use_pattern("${entry}" pattern)
      if(NOT code MATCHES "${pattern}")
        continue()
      endif()
      set(key "${relative_source}:${entry}")
      if(key IN_LIST ALLOWED_USES)
        list(APPEND used_allowed_uses "${key}")
      else()
        list(APPEND findings "${relative_source}: uses ${entry}, which only the core may use")
      endif()
    endforeach()
  endif()
endforeach()

# An allowed entry that no file needs any longer fails the check too: the
# lists only shrink, and an entry left behind would let the file take the
# include or the use back unseen.
function(stale_entries allowed used what)
  set(stale "${findings}")
  foreach(key IN LISTS ${allowed})
    if(NOT key IN_LIST ${used})
      list(APPEND stale "${key} is allowed but no longer ${what}: take it off the list")
    endif()
  endforeach()
  set(findings "${stale}" PARENT_SCOPE)
endfunction()
stale_entries(ALLOWED used_allowed "included")
stale_entries(ALLOWED_USES used_allowed_uses "used")

if(findings)
  foreach(finding IN LISTS findings)
    message(NOTICE "${finding}")
  endforeach()
  list(LENGTH findings count)
  message(FATAL_ERROR "Files of the widget library include or use the core's transport, reports or store, or the lists allow what no file does any longer (${count} findings above)")
endif()
list(LENGTH used_allowed count)
list(LENGTH used_allowed_uses uses)
message(STATUS "No new include or use of the transport, reports or store in the widget library (${count} includes, ${uses} uses known)")
