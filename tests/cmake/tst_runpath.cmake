# Reads the run path (RUNPATH, else RPATH) of each of FILES and fails on an
# empty entry: the loader takes one as the working folder, so a library
# planted there would be loaded instead of ours.
foreach(file IN LISTS FILES)
  file(READ_ELF "${file}" RUNPATH runpath RPATH rpath CAPTURE_ERROR error)
  if(error)
    message(FATAL_ERROR "${file}: ${error}")
  endif()
  foreach(kind runpath rpath)
    set(value "${${kind}}")
    if(value STREQUAL "")
      continue()
    endif()
    # READ_ELF gives the entries separated by ";" or ":".
    string(REPLACE ";" ":" value "${value}")
    string(REGEX MATCH "(^:|::|:$)" empty "${value}")
    if(empty)
      message(FATAL_ERROR "${file}: the ${kind} [${value}] has an empty entry")
    endif()
    message(STATUS "${file}: ${kind} [${value}]")
  endforeach()
endforeach()
