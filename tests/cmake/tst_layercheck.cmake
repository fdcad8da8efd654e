# cmake -DCMAKE_DIR=<the project's cmake/> -DWORK=<folder> -DGENERATOR=<generator>
#       [-DCXX=<compiler>] -P tst_layercheck.cmake
#
# The layer check program (tavrin_add_layer_check) of a small project, built
# as a static and as a shared library (also linked "as needed"): a library without widgets builds; one
# whose file calls a widget, or takes a widget's type information, fails the
# build, in both kinds. The library's other file is used by nothing, as most
# of the core is by the check program.

include("${CMAKE_CURRENT_LIST_DIR}/checkRows.cmake")

cmake_policy(SET CMP0007 NEW)

set(project "${WORK}/project")
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${project}/CMakeLists.txt" [=[
cmake_minimum_required(VERSION 3.25)
project(layercheck CXX)
list(APPEND CMAKE_MODULE_PATH "${TAVRIN_CMAKE_DIR}")
find_package(Qt5 REQUIRED COMPONENTS Core Gui Widgets)
add_library(core ${KIND} records.cpp widgetUse.cpp)
set_target_properties(core PROPERTIES POSITION_INDEPENDENT_CODE ON)
# The widget headers only, as a core file that includes one by mistake.
target_include_directories(core PRIVATE $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(core PUBLIC Qt5::Core Qt5::Gui)
include(TavrinLayerChecks)
tavrin_add_layer_check(core core_layer_check)
]=])
file(WRITE "${project}/records.cpp" "int recordCount() { return 3; }\n")

# What the library's second file does with widgets: none, a call, a type.
set(use_none "int widgetCount() { return 0\; }\n")
set(use_call "#include <QWidget>\nvoid showIt(QWidget *w) { w->show()\; }\n")
set(use_type "#include <QObject>\n#include <QWidget>\n"
             "bool isWidget(QObject *o) { return dynamic_cast<QWidget *>(o) != nullptr\; }\n")

set(failures)
set(total 0)
# SHARED_AS_NEEDED: a shared library linked as some distributions' compilers
# link by default, where a program keeps only the libraries it uses.
foreach(kind STATIC SHARED SHARED_AS_NEEDED)
  set(build "${WORK}/${kind}")
  file(WRITE "${project}/widgetUse.cpp" "${use_none}")
  set(args -S "${project}" -B "${build}" -G "${GENERATOR}" "-DTAVRIN_CMAKE_DIR=${CMAKE_DIR}")
  if(kind STREQUAL "SHARED_AS_NEEDED")
    list(APPEND args -DKIND=SHARED "-DCMAKE_EXE_LINKER_FLAGS=-Wl,--as-needed" "-DCMAKE_SHARED_LINKER_FLAGS=-Wl,--as-needed")
  else()
    list(APPEND args -DKIND=${kind})
  endif()
  if(CXX)
    list(APPEND args "-DCMAKE_CXX_COMPILER=${CXX}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${args} RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT configured EQUAL 0)
    list(APPEND failures "${kind}: the project does not configure:\n${out}${err}")
    continue()
  endif()
  # The same build each time: only the file changes, as in a developer's build.
  foreach(name none call type)
    math(EXPR total "${total} + 1")
    string(JOIN "" code ${use_${name}})
    file(WRITE "${project}/widgetUse.cpp" "${code}")
    execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}" RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(name STREQUAL "none" AND NOT built EQUAL 0)
      list(APPEND failures "${kind} ${name}: a library without widgets fails its check:\n${out}${err}")
    elseif(NOT name STREQUAL "none")
      string(FIND "${out}${err}" "QWidget" named)
      if(built EQUAL 0)
        list(APPEND failures "${kind} ${name}: a library that uses a widget passes its check")
      elseif(named EQUAL -1)
        list(APPEND failures "${kind} ${name}: the build failed without naming the widget:\n${out}${err}")
      endif()
    endif()
  endforeach()
endforeach()

tavrin_report_check_rows(${total} "layer check rows failed")
