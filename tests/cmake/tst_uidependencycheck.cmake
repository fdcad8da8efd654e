# cmake -DCHECKER=<CheckUiDependencies.cmake> -DCXX=<compiler> -DWORK=<folder> -P tst_uidependencycheck.cmake
#
# The check of what the compiler really includes into the widget library,
# over a small source tree made here and compiled with the build's compiler
# (its dependency files are the check's input): src/ui/pages/page.cpp with
# the includes of one row, beside a clean page (other.cpp), the core's
# transport, reports, store, device link and download, and the SDK's store,
# raw HID and light headers. Each row gives page.cpp's lines, the listed
# holes (separated by "!"), and what the check must say: nothing (it
# passes) or the finding it fails with.

include("${CMAKE_CURRENT_LIST_DIR}/checkRows.cmake")

cmake_policy(SET CMP0057 NEW)

set(root "${WORK}/src")
set(sdk "${WORK}/sdk/include")
# Every header's text is its own: GCC takes two files of the same text and
# time for one under "#pragma once".
set(objects "${WORK}/objects")
file(REMOVE_RECURSE "${WORK}")
foreach(header
    protocol/onboardReports.h hidInterface/MainHidInterFace.h deviceLink/DDeviceKeyboardLink.h
    session/KeyboardController.h ui/pages/pageWidget.h)
  file(WRITE "${root}/${header}" "#pragma once\n// ${header}\n")
endforeach()
file(WRITE "${root}/download/onboardDownloadPlan.h" "#pragma once\n#include \"protocol/onboardReports.h\"\n")
file(WRITE "${root}/DXmlStoreAccess.h" "#pragma once\n#include \"drovikSdkXml.h\"\n")
file(WRITE "${root}/DDataManager.h" "#pragma once\n#include \"session/KeyboardController.h\"\n#include \"DXmlStoreAccess.h\"\n")
file(WRITE "${root}/lightEngine/lightColorRules.h" "#pragma once\n#include \"drovikSdkLight.h\"\n")
file(WRITE "${root}/ui/pages/devicePage.h" "#pragma once\n#include \"download/onboardDownloadPlan.h\"\n")
file(WRITE "${root}/ui/pages/other.cpp" "#include \"ui/pages/pageWidget.h\"\nint other() { return 0; }\n")
foreach(header drovikSdkXml.h drovikSdkHid.h drovikSdkLight.h drovikSdkTypes.h)
  file(WRITE "${sdk}/${header}" "#pragma once\n// ${header}\n")
endforeach()

set(forbidden
  "hidInterface/MainHidInterFace.h;protocol/;DXmlStoreAccess.h;drovikSdkXml.h;drovikSdk.h;drovikSdkHid.h;drovikSdkLight.h;deviceLink/;download/")

# Compiles a source of the tree as the build does, its dependency file
# beside the object.
function(compile source)
  file(MAKE_DIRECTORY "${objects}")
  cmake_path(GET source FILENAME name)
  execute_process(COMMAND "${CXX}" -std=c++17 -I${root} -I${sdk} -MD -MT "${objects}/${name}.o"
                          -MF "${objects}/${name}.o.d" -c "${root}/${source}" -o "${objects}/${name}.o"
                  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Compiling ${source} failed:\n${err}")
  endif()
endfunction()
compile(ui/pages/other.cpp)

function(write_input path holes)
  file(WRITE "${path}"
    "set(OBJECTS \"${objects}/page.cpp.o;${objects}/other.cpp.o\")\n"
    "set(WORKING_DIR \"${WORK}\")\n"
    "set(PROJECT_ROOT \"${WORK}\")\n"
    "set(SOURCE_ROOT \"${root}\")\n"
    "set(INCLUDE_DIRS \"${root};${sdk}\")\n"
    "set(FORBIDDEN \"${forbidden}\")\n"
    "set(HOLES \"${holes}\")\n")
endfunction()

set(page "ui/pages/page.cpp")
set(device "ui/pages/devicePage.h")
set(plan "download/onboardDownloadPlan.h")
set(reports "protocol/onboardReports.h")
set(brings "brings a header that only the core may use")
set(rows
  # Clean: ui headers and the core's own.
  "#include \"ui/pages/pageWidget.h\"\n#include \"session/KeyboardController.h\"|-|"
  # Each kind of header a page may not include, its own include.
  "#include \"hidInterface/MainHidInterFace.h\"|-|${page} > hidInterface/MainHidInterFace.h: ${brings}"
  "#include \"protocol/onboardReports.h\"|-|${page} > ${reports}: ${brings}"
  "#include \"../../protocol/onboardReports.h\"|-|${page} > ${reports}: ${brings}"
  "#include \"DXmlStoreAccess.h\"|-|${page} > DXmlStoreAccess.h: ${brings}"
  "#include \"drovikSdkHid.h\"|-|${page} > drovikSdkHid.h: ${brings}"
  "#include <drovikSdkLight.h>|-|${page} > drovikSdkLight.h: ${brings}"
  "#include \"deviceLink/DDeviceKeyboardLink.h\"|-|${page} > deviceLink/DDeviceKeyboardLink.h: ${brings}"
  "#include \"download/onboardDownloadPlan.h\"|-|${page} > ${plan}: ${brings}"
  # Brought in by a core header the page may include.
  "#include \"DDataManager.h\"|-|${page} > DDataManager.h > DXmlStoreAccess.h: ${brings}"
  "#include \"DDataManager.h\"|${page} > DDataManager.h > DXmlStoreAccess.h|${page} > DDataManager.h > DXmlStoreAccess.h > drovikSdkXml.h: ${brings}"
  "#include \"DDataManager.h\"|${page} > DDataManager.h > DXmlStoreAccess.h!${page} > DDataManager.h > DXmlStoreAccess.h > drovikSdkXml.h|"
  "#include \"lightEngine/lightColorRules.h\"|-|${page} > lightEngine/lightColorRules.h > drovikSdkLight.h: ${brings}"
  # Brought in by a ui header: ui header > download/ > protocol/.
  "#include \"devicePage.h\"|${device} > ${plan}|${device} > ${plan} > ${reports}: ${brings}"
  "#include \"devicePage.h\"|${device} > ${plan}!${device} > ${plan} > ${reports}|"
  # Listed and still so.
  "#include \"protocol/onboardReports.h\"|${page} > ${reports}|"
  # Listed but gone, or come another way.
  "#include \"ui/pages/pageWidget.h\"|${page} > ${reports}|${page} > ${reports}: listed but no longer there"
  "#include \"DXmlStoreAccess.h\"|${page} > DDataManager.h > DXmlStoreAccess.h!${page} > DXmlStoreAccess.h > drovikSdkXml.h|${page} > DDataManager.h > DXmlStoreAccess.h: the chain is now ${page} > DXmlStoreAccess.h"
  # What the compiler did not include is no hole; what it included by a way
  # the check cannot follow is one.
  "#if 0\n#include \"protocol/onboardReports.h\"\n#endif|-|"
  "#define REPORTS_HEADER \"protocol/onboardReports.h\"\n#include REPORTS_HEADER|-|${page}: the compiler included ${reports} by a way the check cannot follow")

set(failures)
set(number 0)
foreach(row IN LISTS rows)
  math(EXPR number "${number} + 1")
  tavrin_row_fields("${row}" lines holes expected)
  string(REPLACE "!" ";" holes "${holes}")
  file(WRITE "${root}/${page}" "// row ${number}\n${lines}\n\nint page() { return 0; }\n")
  compile(${page})
  set(input "${WORK}/row${number}.cmake")
  write_input("${input}" "${holes}")
  tavrin_check_row("${row}" "${expected}" -DCHECK_INPUT=${input} -P ${CHECKER})
endforeach()

# An object without its dependency file fails the check: the library was
# not built, or not by a compiler that writes them.
file(REMOVE "${objects}/page.cpp.o.d")
write_input("${WORK}/missing.cmake" "")
tavrin_check_row("missing dependency file" "${objects}/page.cpp.o.d: missing"
                 -DCHECK_INPUT=${WORK}/missing.cmake -P ${CHECKER})

list(LENGTH rows total)
math(EXPR total "${total} + 1")
tavrin_report_check_rows(${total} "ui dependency check rows failed")
