# cmake -DPROGRAM=<test program> -DPARTS_FILE=<file> -P tavrin_check_parts.cmake
#
# A test program that CTest runs in parts (tavrin_add_test's ROWS or PARTS)
# runs only what its parts name. This fails when a test function or data
# row of the program is in none of them: a function or row added later must
# be added to a part too. PARTS_FILE holds the parts' Qt Test arguments, one
# a line: "<function>" or "<function>:<data tag>".
cmake_minimum_required(VERSION 3.18)

get_filename_component(work "${PARTS_FILE}" DIRECTORY)
set(listing "${PARTS_FILE}.listed")
execute_process(COMMAND "${PROGRAM}" -datatags OUTPUT_FILE "${listing}" RESULT_VARIABLE rc
                WORKING_DIRECTORY "${work}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -datatags failed (${rc})")
endif()
file(STRINGS "${PARTS_FILE}" parts)
file(STRINGS "${listing}" lines)
set(missing)
set(count 0)
foreach(line IN LISTS lines)
  # "<test class> <function>[ <data tag>]"; messages of the program start
  # with their kind and a colon.
  if(NOT line MATCHES "^[A-Za-z_][A-Za-z0-9_]* ([A-Za-z_][A-Za-z0-9_]*)( (.*))?$")
    continue()
  endif()
  set(function "${CMAKE_MATCH_1}")
  set(tag "${CMAKE_MATCH_3}")
  math(EXPR count "${count} + 1")
  if("${function}" IN_LIST parts OR (NOT tag STREQUAL "" AND "${function}:${tag}" IN_LIST parts))
    continue()
  endif()
  list(APPEND missing "${function}:${tag}")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -datatags listed no test function")
endif()
if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "in no part of the CTest tests of ${PROGRAM} (tavrin_add_test ROWS or PARTS):\n  ${text}")
endif()
message(STATUS "${count} functions and rows, each in a part")
