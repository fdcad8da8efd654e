# cmake -DCHECKS=<TavrinLayerChecks.cmake> -DWORK=<folder> -P tst_sourcefolders.cmake
#
# The folder check of the two layers (tavrin_check_source_folders) over
# paths as a folder's CMakeLists.txt may write them: each row gives the
# layer, the file (relative to the root, or whole) and whether the check
# must refuse it.

cmake_policy(SET CMP0007 NEW)

set(root "/project/src")
set(rows
  "CORE|deviceBase/TriggerUnits.cpp|pass"
  "CORE|/project/src/protocol/lightReports.cpp|pass"
  "CORE|uiTexts/names.cpp|pass"
  "CORE|ui/widgets/CustomButton.cpp|under ui/"
  "CORE|deviceBase/../ui/widgets/CustomButton.cpp|under ui/"
  "CORE|/project/src/session/../ui/dmainwidget.cpp|under ui/"
  "CORE|./ui/dmainwidget.cpp|under ui/"
  "UI|ui/widgets/CustomButton.cpp|pass"
  "UI|ui/widgets/../mainwidget/dmainwidget.cpp|pass"
  "UI|ui/../protocol/lightReports.cpp|outside ui/"
  "UI|/project/src/ui/../session/KeyboardSession.cpp|outside ui/"
  "UI|uiTexts/names.cpp|outside ui/")

set(failures)
set(number 0)
file(MAKE_DIRECTORY "${WORK}")
foreach(row IN LISTS rows)
  math(EXPR number "${number} + 1")
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 layer)
  list(GET fields 1 file)
  list(GET fields 2 expected)
  set(script "${WORK}/row${number}.cmake")
  file(WRITE "${script}"
    "include(\"${CHECKS}\")\n"
    "tavrin_check_source_folders(\"${root}\" ${layer} \"${file}\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${script}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  if(expected STREQUAL "pass")
    if(NOT result EQUAL 0)
      list(APPEND failures "${row}: refused:\n${said}")
    endif()
  else()
    string(FIND "${said}" "lies ${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      list(APPEND failures "${row}: expected to be refused (lies ${expected}), got (${result}):\n${said}")
    endif()
  endif()
endforeach()

list(LENGTH rows total)
list(LENGTH failures failed)
math(EXPR passed "${total} - ${failed}")
if(failures)
  list(JOIN failures "\n" text)
  message("${text}")
endif()
message("${passed} passed, ${failed} failed")
if(failures)
  message(FATAL_ERROR "source folder check rows failed")
endif()
