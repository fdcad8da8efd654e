# cmake -DCHECK_INPUT=<file> -P CheckUiDependencies.cmake
#
# Fails when an object of the widget library really includes, at any depth,
# a header that only the core may use, and the way it comes in is not on
# the list of today's holes. "Really" is what the compiler says: the check
# reads the dependency file it wrote beside each object (-MD), so a header
# that brings a forbidden one into a page (DDataManager.h bringing the
# store) counts as much as the page's own include.
#
# CHECK_INPUT is a CMake file that sets:
#   OBJECTS       the widget library's object files; each has its compiler
#                 dependency file beside it, "<object>.d";
#   WORKING_DIR   the folder the compiler ran in (for relative paths in the
#                 dependency files);
#   PROJECT_ROOT  the project's source folder: only its files are read for
#                 includes (Qt's and the system's headers bring nothing of
#                 ours);
#   SOURCE_ROOT   the folder the program's files are named from (src/); the
#                 widget library is its ui/ folder;
#   INCLUDE_DIRS  the include folders of the widget library, in order;
#   FORBIDDEN     what no object of the widget library may include: a header
#                 relative to SOURCE_ROOT ("hidInterface/MainHidInterFace.h"),
#                 every header of a folder ("download/"), or a header
#                 outside SOURCE_ROOT by its name ("drovikSdkHid.h");
#   HOLES         (optional) today's holes, one entry each:
#                 "<ui file> > <header> > ... > <forbidden header>", the
#                 shortest chain of includes by which the ui file brings the
#                 forbidden header, through files outside ui/; the
#                 file's own include is "<ui file> > <forbidden header>".
#
# A hole is the place where a chain leaves ui/: a ui file, a forbidden
# header it brings in, and how. A ui file that includes another ui file is
# not a hole of its own (the other file's holes are what it brings). The
# check fails on a hole that is not listed, on a listed hole whose chain is
# now another one (the list says which), on a listed hole that no object
# has any longer (the list only shrinks), and on a forbidden header that
# the compiler included into an object by no way the check can follow.

cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)

if(NOT DEFINED CHECK_INPUT)
  message(FATAL_ERROR "CheckUiDependencies: CHECK_INPUT is not set")
endif()
include("${CHECK_INPUT}")
foreach(var OBJECTS WORKING_DIR PROJECT_ROOT SOURCE_ROOT FORBIDDEN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckUiDependencies: ${CHECK_INPUT} does not set ${var}")
  endif()
endforeach()
cmake_path(SET project_root NORMALIZE "${PROJECT_ROOT}/")
cmake_path(SET root NORMALIZE "${SOURCE_ROOT}/")
cmake_path(SET ui_root NORMALIZE "${SOURCE_ROOT}/ui/")
set(include_dirs)
foreach(dir IN LISTS INCLUDE_DIRS)
  cmake_path(SET dir NORMALIZE "${dir}")
  list(APPEND include_dirs "${dir}")
endforeach()

function(starts_with text prefix out)
  string(FIND "${text}" "${prefix}" at)
  if(at EQUAL 0)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# A file's name in messages and in HOLES: relative to SOURCE_ROOT, or its
# file name when it lies outside (the SDK's headers).
function(name_of path out)
  starts_with("${path}" "${root}" inside)
  if(inside)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${root}" OUTPUT_VARIABLE name)
  else()
    cmake_path(GET path FILENAME name)
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

function(is_forbidden name out)
  set(found FALSE)
  foreach(entry IN LISTS FORBIDDEN)
    if(entry MATCHES "/$")
      starts_with("${name}" "${entry}" found)
    elseif(name STREQUAL entry)
      set(found TRUE)
    endif()
    if(found)
      break()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(findings)

# 1. What each object really includes: the files of the project in its
# dependency file (the object's source first).
set(objects)
set(all_files)
set(index 0)
foreach(object IN LISTS OBJECTS)
  if(NOT EXISTS "${object}.d")
    list(APPEND findings "${object}.d: missing; the check reads the compiler's dependency files, so the widget library must be built first")
    continue()
  endif()
  file(READ "${object}.d" text)
  # "<object>: <source> <header> \<newline> <header> ..."
  string(REGEX REPLACE "\\\\\n" " " text "${text}")
  string(REGEX REPLACE "^[^:]*: *" "" text "${text}")
  string(REGEX REPLACE "\n.*" "" text "${text}")
  string(REGEX REPLACE "[ \t]+" ";" paths "${text}")
  set(files)
  foreach(path IN LISTS paths)
    if(path STREQUAL "")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${WORKING_DIR}" NORMALIZE)
    starts_with("${path}" "${project_root}" ours)
    if(ours)
      list(APPEND files "${path}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  if(NOT files)
    list(APPEND findings "${object}.d: names no file of the project")
    continue()
  endif()
  set(object_files_${index} "${files}")
  list(APPEND objects ${index})
  list(APPEND all_files ${files})
  math(EXPR index "${index} + 1")
endforeach()
list(REMOVE_DUPLICATES all_files)

# 2. The include graph among those files: each include found as the
# compiler finds it (a quoted one beside the file first, then the include
# folders in order), kept when the compiler really included that file.
foreach(file IN LISTS all_files)
  string(MAKE_C_IDENTIFIER "${file}" id)
  set(edges)
  if(EXISTS "${file}")
    cmake_path(GET file PARENT_PATH file_dir)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"].*" "\\1;\\2" parts "${line}")
      list(GET parts 0 quote)
      list(GET parts 1 included)
      set(dirs ${include_dirs})
      if(quote STREQUAL "\"")
        list(PREPEND dirs "${file_dir}")
      endif()
      foreach(dir IN LISTS dirs)
        cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${dir}" NORMALIZE OUTPUT_VARIABLE candidate)
        if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
          if(candidate IN_LIST all_files)
            list(APPEND edges "${candidate}")
          endif()
          break()
        endif()
      endforeach()
    endforeach()
  endif()
  set(edges_${id} "${edges}")
  name_of("${file}" name)
  set(name_${id} "${name}")
  is_forbidden("${name}" forbidden)
  set(forbidden_${id} ${forbidden})
  starts_with("${file}" "${ui_root}" ui)
  set(ui_${id} ${ui})
endforeach()

# 3. Each ui file's holes: every forbidden header reached from it through
# files outside ui/, by the shortest chain (the first in include order).
# holes_<ui file> lists "<forbidden file>|<chain>".
function(holes_of ui_file)
  string(MAKE_C_IDENTIFIER "${ui_file}" ui_id)
  set(holes)
  set(seen "${ui_file}")
  set(front "${ui_file}")
  set(chain_${ui_id} "${name_${ui_id}}")
  while(front)
    set(next)
    foreach(file IN LISTS front)
      string(MAKE_C_IDENTIFIER "${file}" id)
      foreach(target IN LISTS edges_${id})
        string(MAKE_C_IDENTIFIER "${target}" target_id)
        if(ui_${target_id} OR target IN_LIST seen)
          continue()
        endif()
        list(APPEND seen "${target}")
        list(APPEND next "${target}")
        set(chain_${target_id} "${chain_${id}} > ${name_${target_id}}")
        if(forbidden_${target_id})
          list(APPEND holes "${target}|${chain_${target_id}}")
        endif()
      endforeach()
    endforeach()
    set(front "${next}")
  endwhile()
  set(holes_${ui_id} "${holes}" PARENT_SCOPE)
endfunction()
foreach(file IN LISTS all_files)
  string(MAKE_C_IDENTIFIER "${file}" id)
  if(ui_${id})
    holes_of("${file}")
  endif()
endforeach()

# 4. Per object: the holes of its ui files whose forbidden header it really
# includes; every forbidden header it includes must come by one of them.
set(found_holes)
foreach(object IN LISTS objects)
  set(files "${object_files_${object}}")
  set(explained)
  foreach(file IN LISTS files)
    string(MAKE_C_IDENTIFIER "${file}" id)
    if(NOT ui_${id})
      continue()
    endif()
    foreach(hole IN LISTS holes_${id})
      string(REGEX MATCH "^[^|]*" target "${hole}")
      string(REGEX REPLACE "^[^|]*\\|" "" chain "${hole}")
      if(target IN_LIST files)
        list(APPEND found_holes "${chain}")
        list(APPEND explained "${target}")
      endif()
    endforeach()
  endforeach()
  foreach(file IN LISTS files)
    string(MAKE_C_IDENTIFIER "${file}" id)
    if(forbidden_${id} AND NOT file IN_LIST explained)
      list(GET files 0 source)
      name_of("${source}" source_name)
      list(APPEND findings "${source_name}: the compiler included ${name_${id}} by a way the check cannot follow")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES found_holes)

# 5. Against the list: a hole is "<ui file> > ... > <forbidden header>",
# the same hole when the ends are the same.
function(ends_of chain out)
  string(REGEX MATCH "^[^ ]+" first "${chain}")
  string(REGEX MATCH "[^ ]+$" last "${chain}")
  set(${out} "${first} > ... > ${last}" PARENT_SCOPE)
endfunction()
set(listed_ends)
foreach(hole IN LISTS HOLES)
  ends_of("${hole}" ends)
  list(APPEND listed_ends "${ends}")
endforeach()
set(found_ends)
foreach(chain IN LISTS found_holes)
  ends_of("${chain}" ends)
  list(APPEND found_ends "${ends}")
  if(chain IN_LIST HOLES)
    continue()
  endif()
  list(FIND listed_ends "${ends}" at)
  if(at EQUAL -1)
    list(APPEND findings "${chain}: brings a header that only the core may use into the widget library")
  else()
    list(GET HOLES ${at} listed)
    list(APPEND findings "${listed}: the chain is now ${chain}; write that on the list")
  endif()
endforeach()
foreach(hole IN LISTS HOLES)
  ends_of("${hole}" ends)
  if(NOT ends IN_LIST found_ends)
    list(APPEND findings "${hole}: listed but no longer there: take it off the list")
  endif()
endforeach()

if(findings)
  list(SORT findings)
  foreach(finding IN LISTS findings)
    message(NOTICE "${finding}")
  endforeach()
  list(LENGTH findings count)
  message(FATAL_ERROR "Objects of the widget library really include headers only the core may use by a way not on the list, or the list names what is no longer so (${count} findings above)")
endif()
list(LENGTH found_holes count)
list(LENGTH objects object_count)
message(STATUS "${object_count} objects of the widget library include no header only the core may use but by the ${count} listed holes")
