# Test: no ELF file of the build tree, nor of an install of it, has an empty
# RUNPATH or RPATH entry (an empty entry is the current folder: a library
# placed where the user runs the command would be loaded).
#
#   cmake -DBUILD=<build tree> -DWORK=<scratch folder> -P runpath_test.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/install
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cannot install the build tree into ${WORK}/install")
endif()

set(checked 0)
set(bad "")
foreach(tree ${BUILD} ${WORK}/install)
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${tree}/*)
  foreach(file ${files})
    # Objects and archives carry no search path. The user-library tests
    # build, install and rename files in their own folders while this runs:
    # those are a user's builds, not ours, and may vanish under the glob.
    string(FIND "${file}" "${BUILD}/user_library" scratch)
    if(file MATCHES "/CMakeFiles/|\\.(o|a|cpp|h|txt|cmake|json)$" OR scratch EQUAL 0)
      continue()
    endif()
    if(NOT EXISTS ${file})
      continue()
    endif()
    unset(runpath)
    unset(rpath)
    unset(not_elf)
    file(READ_ELF ${file} RUNPATH runpath RPATH rpath CAPTURE_ERROR not_elf)
    if(not_elf)
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    foreach(kind runpath rpath)
      set(value "${${kind}}")
      if(value STREQUAL "")
        continue()
      endif()
      # The entries come as a list: an empty entry is a leading, trailing
      # or doubled separator.
      if(value MATCHES "^;|;$|;;|^:|:$|::")
        list(APPEND bad "${file}: ${kind} [${value}]")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked LESS 5)
  message(FATAL_ERROR "only ${checked} ELF files found below ${BUILD}")
endif()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "empty search path entries (the current folder):\n  ${text}")
endif()
message(STATUS "${checked} ELF files, no empty search path entry")
