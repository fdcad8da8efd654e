# cmake -DCHECKER=<CheckUiIncludes.cmake> -DWORK=<folder> -P tst_uiincludecheck.cmake
#
# The widget library's include check over a small source tree made here:
# src/ui/pages/page.cpp with one include per row, beside src/protocol/,
# src/hidInterface/ and src/DXmlStoreAccess.h. Each row gives the include
# line, the allowed entries, and what the check must say: nothing (it
# passes) or the finding it fails with.

include("${CMAKE_CURRENT_LIST_DIR}/checkRows.cmake")

cmake_policy(SET CMP0057 NEW)
cmake_policy(SET CMP0007 NEW) # keep the empty last field of a row

set(root "${WORK}/src")
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${root}/protocol/lightReports.h" "#pragma once\n")
file(WRITE "${root}/hidInterface/MainHidInterFace.h" "#pragma once\n")
file(WRITE "${root}/hidInterface/HidWriteTracker.h" "#pragma once\n")
file(WRITE "${root}/DXmlStoreAccess.h" "#pragma once\n")
file(WRITE "${root}/ui/pages/pageWidget.h" "#pragma once\n")

set(page "ui/pages/page.cpp")
set(rows
  "#include \"ui/pages/pageWidget.h\"|-|"
  "#include \"pageWidget.h\"|-|"
  "#include \"hidInterface/HidWriteTracker.h\"|-|"
  "#include <drovikSdkTypes.h>|-|"
  "#include \"protocol/lightReports.h\"|-|${page}: includes protocol/lightReports.h"
  "#include \"../../protocol/lightReports.h\"|-|${page}: includes protocol/lightReports.h"
  "#include \"ui/../protocol/lightReports.h\"|-|${page}: includes protocol/lightReports.h"
  "#include \"protocol/lightReports.h\"|${page}:protocol/lightReports.h|"
  "#include \"hidInterface/MainHidInterFace.h\"|-|${page}: includes hidInterface/MainHidInterFace.h"
  "  #  include \"hidInterface/MainHidInterFace.h\"|-|${page}: includes hidInterface/MainHidInterFace.h"
  "#include \"hidInterface/MainHidInterFace.h\"|${page}:protocol/lightReports.h|${page}: includes hidInterface/MainHidInterFace.h"
  "#include \"hidInterface/MainHidInterFace.h\"|ui/pages/other.cpp:hidInterface/MainHidInterFace.h|${page}: includes hidInterface/MainHidInterFace.h"
  "#include \"DXmlStoreAccess.h\"|-|${page}: includes DXmlStoreAccess.h"
  "#include \"drovikSdkXml.h\"|-|${page}: includes drovikSdkXml.h"
  "#include <drovikSdkXml.h>|-|${page}: includes drovikSdkXml.h"
  "#include \"drovikSdk.h\"|-|${page}: includes drovikSdk.h"
  "#include \"drovikSdkHid.h\"|-|${page}: includes drovikSdkHid.h"
  "#include <drovikSdkLight.h>|-|${page}: includes drovikSdkLight.h"
  "#include <drovikSdkLightTypes.h>|-|")

set(failures)
set(number 0)
foreach(row IN LISTS rows)
  math(EXPR number "${number} + 1")
  tavrin_row_fields("${row}" line allowed expected)
  file(WRITE "${root}/${page}" "// row ${number}\n${line}\n\nint page() { return 0; }\n")
  set(input "${WORK}/row${number}.cmake")
  file(WRITE "${input}"
    "set(UI_SOURCES \"${root}/${page};${root}/ui/pages/pageWidget.h;${root}/ui/pages/page.ui\")\n"
    "set(SOURCE_ROOT \"${root}\")\n"
    "set(FORBIDDEN \"hidInterface/MainHidInterFace.h;protocol/;DXmlStoreAccess.h;drovikSdkXml.h;drovikSdk.h;drovikSdkHid.h;drovikSdkLight.h\")\n"
    "set(ALLOWED \"${allowed}\")\n")
  tavrin_check_row("${row}" "${expected}" -DCHECK_INPUT=${input} -P ${CHECKER})
endforeach()

# An allowed entry that no file needs any longer fails the check, named.
file(WRITE "${root}/${page}" "int page() { return 0; }\n")
file(WRITE "${WORK}/stale.cmake"
  "set(UI_SOURCES \"${root}/${page}\")\n"
  "set(SOURCE_ROOT \"${root}\")\n"
  "set(FORBIDDEN \"protocol/\")\n"
  "set(ALLOWED \"${page}:protocol/lightReports.h\")\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DCHECK_INPUT=${WORK}/stale.cmake -P ${CHECKER}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "${page}:protocol/lightReports.h is allowed but no longer included" at)
if(result EQUAL 0 OR at EQUAL -1)
  list(APPEND failures "stale entry: expected a failure that names the entry, got (${result}):\n${out}${err}")
endif()

# What a file names, whatever it includes: one line of code per row, the
# allowed uses, and what the check must say. Comments, literals and include
# lines name nothing.
set(use_rows
  "int f() { return CDrovikXML_SelectMacroAllNodes(0, 0) }|-|${page}: uses CDrovikXML_*"
  "int f() { return CDrovikXML_SelectMacroAllNodes(0, 0) }|${page}:CDrovikXML_*|"
  "int f() { return CDrovikXML_SelectMacroAllNodes(0, 0) }|ui/pages/other.cpp:CDrovikXML_*|${page}: uses CDrovikXML_*"
  "MainHidInterFace *hid = nullptr|-|${page}: uses MainHidInterFace"
  "auto r = hidReport::buildStatusQuery()|-|${page}: uses hidReport"
  "auto r = hidReport::buildStatusQuery()|${page}:CDrovikXML_*|${page}: uses hidReport"
  "using namespace lightReports|-|${page}: uses lightReports"
  "onboard::KeyBinding binding|-|${page}: uses onboard"
  "char quote = '\"' auto r = lightModeReports::build()|-|${page}: uses lightModeReports"
  "CDrovikHid_keyClickedSendXY(1, 2)|-|${page}: uses CDrovikHid_*"
  "auto colour = &CDrovikHid_lightColorMix|-|${page}: uses CDrovikHid_*"
  "CDrovikLight_Step()|-|${page}: uses CDrovikLight_*"
  "lightEffectEngine::keyPressedAt(1, 2)|-|"
  "int myCDrovikXML_count = 0 int hidReportCount = 0 int onboardReplies = 0|-|"
  "// CDrovikXML_SelectMacroAllNodes and MainHidInterFace stay in the core|-|"
  "/* hidReport::build()\n   MainHidInterFace */ int f()|-|"
  "const char *text = \"MainHidInterFace hidReport::x CDrovikXML_Open\"|-|"
  "#include \"hidInterface/MainHidInterFace.h\"|${page}:hidInterface/MainHidInterFace.h|"
  "#include <hidInterface/MainHidInterFace.h>|${page}:hidInterface/MainHidInterFace.h|")
foreach(row IN LISTS use_rows)
  math(EXPR number "${number} + 1")
  tavrin_row_fields("${row}" line allowed expected)
  set(allowed_includes "")
  set(allowed_uses "")
  if(allowed MATCHES "\\.h$")
    set(allowed_includes "${allowed}")
  else()
    set(allowed_uses "${allowed}")
  endif()
  file(WRITE "${root}/${page}" "// row ${number}\n${line}\n\nint page() { return 0; }\n")
  set(input "${WORK}/row${number}.cmake")
  file(WRITE "${input}"
    "set(UI_SOURCES \"${root}/${page}\")\n"
    "set(SOURCE_ROOT \"${root}\")\n"
    "set(FORBIDDEN \"hidInterface/MainHidInterFace.h;protocol/\")\n"
    "set(ALLOWED \"${allowed_includes}\")\n"
    "set(FORBIDDEN_USES \"CDrovikXML_*;CDrovikHid_*;CDrovikLight_*;MainHidInterFace;hidReport;lightModeReports;lightReports;onboard\")\n"
    "set(ALLOWED_USES \"${allowed_uses}\")\n")
  tavrin_check_row("${row}" "${expected}" -DCHECK_INPUT=${input} -P ${CHECKER})
endforeach()

# An allowed use that no file makes any longer fails the check, named.
file(WRITE "${root}/${page}" "int page() { return 0; }\n")
file(WRITE "${WORK}/stale_use.cmake"
  "set(UI_SOURCES \"${root}/${page}\")\n"
  "set(SOURCE_ROOT \"${root}\")\n"
  "set(FORBIDDEN \"protocol/\")\n"
  "set(FORBIDDEN_USES \"CDrovikXML_*\")\n"
  "set(ALLOWED_USES \"${page}:CDrovikXML_*\")\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DCHECK_INPUT=${WORK}/stale_use.cmake -P ${CHECKER}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "${page}:CDrovikXML_* is allowed but no longer used" at)
if(result EQUAL 0 OR at EQUAL -1)
  list(APPEND failures "stale use: expected a failure that names the entry, got (${result}):\n${out}${err}")
endif()

list(LENGTH rows total)
list(LENGTH use_rows use_total)
math(EXPR total "${total} + ${use_total} + 2")
tavrin_report_check_rows(${total} "ui include check rows failed")
