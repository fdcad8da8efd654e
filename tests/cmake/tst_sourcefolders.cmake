# cmake -DCHECKS=<TavrinLayerChecks.cmake> -DWORK=<folder> -P tst_sourcefolders.cmake
#
# The folder check of the two layers (tavrin_check_source_folders) over
# paths as a folder's CMakeLists.txt may write them: each row gives the
# layer, the file (relative to the root, or whole) and whether the check
# must refuse it.

include("${CMAKE_CURRENT_LIST_DIR}/checkRows.cmake")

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
  if(expected STREQUAL "pass")
    set(expected "")
  else()
    set(expected "lies ${expected}")
  endif()
  tavrin_check_row("${row}" "${expected}" -P ${script})
endforeach()

list(LENGTH rows total)
tavrin_report_check_rows(${total} "source folder check rows failed")
