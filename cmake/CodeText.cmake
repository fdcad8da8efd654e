# code_of(<path> <out>): the text of a C++ file without comments, string
# and character literals, for the build's checks that look for names in
# code. Shared by CheckCoreHeaders.cmake and CheckUiIncludes.cmake.

function(code_of path out)
  file(READ "${path}" text)
  # Semicolons and brackets mean something to CMake's lists: none of them
  # are needed to find names.
  string(REGEX REPLACE "[][;]" " " text "${text}")
  string(REGEX REPLACE "\\\\\n" " " text "${text}")
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" text "${text}")
  string(REGEX REPLACE "'([^'\\\\\n]|\\\\.)'" "' '" text "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
