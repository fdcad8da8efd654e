# tavrin_add_test(<name> SOURCES <files...> [LIBS <targets...>] [X11]
#                 [ENV <VAR=value...>] [TIMEOUT <seconds>] [OWN_DISPLAY] [RUN_SERIAL]
#                 [RESOURCE_LOCK <name>] [ROWS <function> <data tags...>])
#
# Builds one Qt Test executable and registers it with CTest. A test of the
# SDK (a folder below tests/sdk/) links the SDK and the test support only;
# every other test links the program's libraries. All get the compiled
# resources.
#
# Every test gets its own HOME and XDG folders under the build tree, so no
# test reads or writes the developer's real settings, and tests can run in
# parallel. Widgets run on the offscreen platform; tests marked X11 run on
# the display that scripts/test.sh provides (Xvfb with a window manager) and
# carry the label "x11". Tests that hold the same RESOURCE_LOCK never run at
# the same time (for instance tests whose windows would cover each other on
# the shared display while one of them reads the screen). A test marked
# OWN_DISPLAY (it grabs the keyboard or sends input with XTest) runs on an
# X server of its own (scripts/x-display.sh), so it is an X11 test that
# still runs beside the others. RUN_SERIAL runs a test alone: the whole
# window downloading to the keyboard on the system clock, whose answers come
# through the window's thread in the keyboard's time, which a suite that
# keeps every core busy would not leave it.
#
# TIMEOUT (default 120 s) is what the test needs on an ordinary build of a
# busy machine; the sanitizer build runs several times slower, so there every
# time-out is multiplied by TAVRIN_TEST_TIMEOUT_FACTOR (4 by default). The
# same limit is handed to Qt Test's own per-function watchdog, so a slow
# test function is ended by CTest's limit and not earlier by Qt's 300 s.
#
# ROWS registers one CTest test per data row of one test function instead of
# one for the whole program: "<name>:<tag>" runs "<function>:<tag>" with a
# home of its own, so CTest runs the rows side by side (and TIMEOUT is the
# time of one row). Rows joined by "+" ("A+B+C") run in one test, one after
# the other: a group pays the program's start and end once.
#
# PARTS does the same with test functions: "<name>:<part>" runs the Qt Test
# arguments of the part, joined by "+" ("f+g", "f:tag+h").
#
# With ROWS or PARTS, the test "<name>:parts" fails when a function or data
# row of the program is in none of them (tavrin_check_parts.cmake).
if(NOT DEFINED TAVRIN_TEST_TIMEOUT_FACTOR)
  if(TAVRIN_SANITIZE)
    set(TAVRIN_TEST_TIMEOUT_FACTOR 4)
  else()
    set(TAVRIN_TEST_TIMEOUT_FACTOR 1)
  endif()
endif()
# A test that needs one more sanitizer option passes
# ENV "ASAN_OPTIONS=${TAVRIN_TEST_ASAN_OPTIONS}:<option>".
set(TAVRIN_TEST_ASAN_OPTIONS "detect_leaks=1:abort_on_error=0:strict_string_checks=0:detect_stack_use_after_return=1")
set(TAVRIN_LSAN_SUPPRESSIONS "${PROJECT_SOURCE_DIR}/tests/lsan.supp")
set(TAVRIN_TEST_FIXTURES "${PROJECT_SOURCE_DIR}/tests/fixtures")

function(tavrin_add_test name)
  cmake_parse_arguments(T "X11;OWN_DISPLAY;RUN_SERIAL" "TIMEOUT;RESOURCE_LOCK" "SOURCES;LIBS;ENV;ROWS;PARTS" ${ARGN})
  if(NOT T_SOURCES)
    message(FATAL_ERROR "tavrin_add_test(${name}): no SOURCES")
  endif()
  add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:tavrin_resources>)
  # A test links the layer of the folder it mirrors: the SDK's tests the
  # SDK, the pages' tests (tests/src/ui/) the pages, every other test the
  # widget-free core alone, so that a widget in one of them fails its link.
  # A test elsewhere that needs the pages says LIBS tavrin_ui; one that only
  # needs a widget of its own around the code it tests (a line edit that
  # must not see captured keys) says LIBS Qt5::Widgets.
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests/sdk(/|$)")
    set(layer drovikSdk)
  elseif(CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests/src/ui(/|$)")
    set(layer tavrin_ui)
  else()
    set(layer tavrin_core)
  endif()
  target_link_libraries(${name} PRIVATE ${layer} tavrin_testsupport Qt5::Test tavrin_options ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    TAVRIN_TEST_FIXTURES="${TAVRIN_TEST_FIXTURES}"
    TAVRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TAVRIN_APP_DIR="${TAVRIN_APP_DIR}")
  # A test that grabs the keyboard or sends input with XTest runs on an X
  # server of its own, where no other test's window takes its input or
  # focus, and so runs beside the others.
  set(display)
  set(program ${name})
  if(T_OWN_DISPLAY)
    set(T_X11 TRUE)
    set(display "${PROJECT_SOURCE_DIR}/scripts/x-display.sh")
    set(program "$<TARGET_FILE:${name}>")
  endif()
  if(T_ROWS)
    list(POP_FRONT T_ROWS function)
    set(T_PARTS)
    foreach(group IN LISTS T_ROWS)
      string(REPLACE "+" "+${function}:" group "${group}")
      list(APPEND T_PARTS "${function}:${group}")
    endforeach()
    set(part_names ${T_ROWS})
  else()
    set(part_names ${T_PARTS})
  endif()
  if(T_PARTS)
    set(instances)
    set(all_args)
    foreach(part IN ZIP_LISTS T_PARTS part_names)
      string(REPLACE "+" ";" args "${part_0}")
      list(APPEND all_args ${args})
      list(APPEND instances "${name}:${part_1}")
      add_test(NAME "${name}:${part_1}" COMMAND ${display} ${program} ${args})
    endforeach()
    set(parts_file "${CMAKE_CURRENT_BINARY_DIR}/${name}.parts")
    list(JOIN all_args "\n" parts_text)
    file(WRITE "${parts_file}" "${parts_text}\n")
    list(APPEND instances "${name}:parts")
    add_test(NAME "${name}:parts"
      COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${name}>" "-DPARTS_FILE=${parts_file}"
              -P "${PROJECT_SOURCE_DIR}/cmake/tavrin_check_parts.cmake")
  else()
    set(instances ${name})
    add_test(NAME ${name} COMMAND ${display} ${program})
  endif()

  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  math(EXPR timeout "${T_TIMEOUT} * ${TAVRIN_TEST_TIMEOUT_FACTOR}")
  set(part 0)
  foreach(instance IN LISTS instances)
    # A part's home is numbered: a long name would make the paths of the
    # sockets the program makes there longer than a socket path may be.
    if(T_PARTS)
      math(EXPR part "${part} + 1")
      set(home_name "${name}-${part}")
    else()
      set(home_name "${name}")
    endif()
    set(home "${CMAKE_BINARY_DIR}/test-home/${home_name}")
    set(env
      "HOME=${home}"
      "XDG_CONFIG_HOME=${home}/.config"
      "XDG_DATA_HOME=${home}/.local/share"
      "XDG_CACHE_HOME=${home}/.cache"
      "TAVRIN_TEST_HOME=${home}"
      "LSAN_OPTIONS=suppressions=${TAVRIN_LSAN_SUPPRESSIONS}:print_suppressions=0"
      # No strict string checks: Qt's xcb platform trips them inside
      # libxkbcommon-x11 (a strndup that copies less than its whole source).
      "ASAN_OPTIONS=${TAVRIN_TEST_ASAN_OPTIONS}"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
      "QT_LOGGING_RULES=qt.qpa.*=false")
    if(T_X11)
      set_tests_properties("${instance}" PROPERTIES LABELS "x11")
      # No GL on the virtual X server: Mesa's software driver is loaded and
      # unloaded again with an allocation LeakSanitizer can no longer name.
      list(APPEND env "QT_XCB_GL_INTEGRATION=none")
    else()
      list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    list(APPEND env "QTEST_FUNCTION_TIMEOUT=${timeout}000" "TAVRIN_TEST_TIMEOUT_FACTOR=${TAVRIN_TEST_TIMEOUT_FACTOR}")
    list(APPEND env ${T_ENV})
    set_tests_properties("${instance}" PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${timeout})
    if(T_RUN_SERIAL)
      set_tests_properties("${instance}" PROPERTIES RUN_SERIAL TRUE)
    endif()
    if(T_RESOURCE_LOCK)
      set_tests_properties("${instance}" PROPERTIES RESOURCE_LOCK ${T_RESOURCE_LOCK})
    endif()
  endforeach()
endfunction()
