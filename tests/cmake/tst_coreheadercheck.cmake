# cmake -DCHECKER=<CheckCoreHeaders.cmake> -DFIXTURES=<folder> -DQT_WIDGETS_DIR=<dir>
#       -DWORK=<folder> -P tst_coreheadercheck.cmake
#
# The core header check over fixture headers: one core header at a time
# beside a small widget library (ui/fakeButton.h: fakeButton derives from
# QAbstractButton, fakeKey from fakeButton). Each row gives the core
# header, the exceptions, and what the check must say: nothing (it passes)
# or the finding it fails with.

include("${CMAKE_CURRENT_LIST_DIR}/checkRows.cmake")

cmake_policy(SET CMP0057 NEW)

set(rows
  "clean.h|-|"
  "clean.h|clean.h:fakeRecord|"
  "forwardDeclared.h|-|forwardDeclared.h: names the widget type fakeKey"
  "forwardDeclared.h|other.h:fakeKey|forwardDeclared.h: names the widget type fakeKey"
  "namesQtWidget.h|-|namesQtWidget.h: names the widget type QLabel"
  "namesQtWidget.h|namesQtWidget.h:QLabel|"
  "includesQtWidgets.h|-|includesQtWidgets.h: includes the widget header QtWidgets/QSlider"
  "includesForm.h|-|includesForm.h: includes the widget header ui_fakeForm.h"
  "includesUiHeader.h|-|includesUiHeader.h: includes the widget library's header ui/fakeButton.h"
  "includesUiHeaderByParent.h|-|includesUiHeaderByParent.h: includes the widget library's header ../ui/fakeButton.h")

set(failures)
file(MAKE_DIRECTORY "${WORK}")
foreach(row IN LISTS rows)
  tavrin_row_fields("${row}" header allowed expected)
  set(input "${WORK}/${header}.${allowed}.cmake")
  file(WRITE "${input}"
    "set(CORE_HEADERS \"${FIXTURES}/core/${header}\")\n"
    "set(UI_HEADERS \"${FIXTURES}/ui/fakeButton.h\")\n"
    "set(QT_WIDGETS_DIR \"${QT_WIDGETS_DIR}\")\n"
    "set(UI_ROOT \"${FIXTURES}\")\n"
    "set(ALLOWED \"${allowed}\")\n")
  tavrin_check_row("${row}" "${expected}" -DCHECK_INPUT=${input} -P ${CHECKER})
endforeach()

list(LENGTH rows total)
tavrin_report_check_rows(${total} "core header check rows failed")
