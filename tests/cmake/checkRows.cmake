# What the tests of the build's check scripts share: one row's check run and
# judged, and the rows' tally at the end. Rows add what went wrong to the
# list `failures`.

cmake_policy(SET CMP0007 NEW) # keep the empty last field of a row

# Splits a row "<first>|<allowed>|<expected>" into its fields: `allowed`
# is empty for "-", `expected` empty when the row has no third field.
function(tavrin_row_fields row first_out allowed_out expected_out)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 first)
  list(GET fields 1 allowed)
  list(LENGTH fields count)
  set(expected "")
  if(count GREATER 2)
    list(GET fields 2 expected)
  endif()
  if(allowed STREQUAL "-")
    set(allowed "")
  endif()
  set(${first_out} "${first}" PARENT_SCOPE)
  set(${allowed_out} "${allowed}" PARENT_SCOPE)
  set(${expected_out} "${expected}" PARENT_SCOPE)
endfunction()

# Runs `cmake ARGN`. With EXPECTED empty the check must pass; otherwise it
# must fail and say EXPECTED.
function(tavrin_check_row row expected)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND failures "${row}: refused a clean input:\n${said}")
    endif()
  else()
    string(FIND "${said}" "${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      list(APPEND failures "${row}: expected to fail with \"${expected}\", got (${result}):\n${said}")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Prints every failure and the tally of TOTAL rows; fails with WHAT when a
# row failed.
function(tavrin_report_check_rows total what)
  list(LENGTH failures failed)
  math(EXPR passed "${total} - ${failed}")
  if(failures)
    list(JOIN failures "\n" text)
    message("${text}")
  endif()
  message("${passed} passed, ${failed} failed")
  if(failures)
    message(FATAL_ERROR "${what}")
  endif()
endfunction()
