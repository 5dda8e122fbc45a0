# A user's model library, end to end: installs the product into a scratch
# folder, builds examples/model_library against the installed package out of
# the source tree with the same compiler (and toolchain), has the installed
# quorvel command load it and drive its model, and checks that the user's
# library takes the types, ports and references of Quorvel250_1 from the
# library instead of building its own copies.
#
# Run by ctest: cmake -DSOURCE=... -DBUILD=... -DWORK=... -DGENERATOR=...
#   -DCXX=... [-DLAUNCHER=...] [-DTOOLCHAIN=...] [-DEMULATOR=...] -DCONFIG=...
#   -DLISTER=nm|objdump -DHEADER_CHECK=ON|OFF -P user_library_test.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${status}): ${command}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/install)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --config ${CONFIG})

# The schema of the command's JSON is installed, as the README says.
file(READ ${SOURCE}/docs/report-schema.json schema)
if(NOT EXISTS ${prefix}/share/Quorvel250_1/report-schema.json)
  message(FATAL_ERROR "the install into ${prefix} lacks share/Quorvel250_1/report-schema.json")
endif()
file(READ ${prefix}/share/Quorvel250_1/report-schema.json installed)
if(NOT installed STREQUAL schema)
  message(FATAL_ERROR "the installed report-schema.json is not docs/report-schema.json")
endif()

# The headers lie in a folder of the package's own.
if(NOT EXISTS ${prefix}/include/Quorvel250_1/frame/members.h OR EXISTS ${prefix}/include/frame)
  message(FATAL_ERROR "the headers are not installed below ${prefix}/include/Quorvel250_1")
endif()

file(GLOB_RECURSE config ${prefix}/*/Quorvel250_1Config.cmake)
if(NOT config)
  message(FATAL_ERROR "the install into ${prefix} has no Quorvel250_1Config.cmake")
endif()
get_filename_component(package ${config} DIRECTORY)

# Any version of the same major number is accepted.
foreach(wanted 25 25.0 25.0.0 24 26 26.0)
  set(PACKAGE_FIND_VERSION ${wanted})
  string(REPLACE "." ";" parts "${wanted}.0.0")
  list(GET parts 0 PACKAGE_FIND_VERSION_MAJOR)
  list(GET parts 1 PACKAGE_FIND_VERSION_MINOR)
  list(GET parts 2 PACKAGE_FIND_VERSION_PATCH)
  set(PACKAGE_FIND_VERSION_RANGE FALSE)
  unset(PACKAGE_VERSION_COMPATIBLE)
  unset(PACKAGE_VERSION_UNSUITABLE)
  include(${package}/Quorvel250_1ConfigVersion.cmake)
  set(expected FALSE)
  if(wanted MATCHES "^25")
    set(expected TRUE)
  endif()
  if(NOT "${PACKAGE_VERSION_COMPATIBLE}" STREQUAL "${expected}" OR PACKAGE_VERSION_UNSUITABLE)
    message(FATAL_ERROR "find_package(Quorvel250_1 ${wanted}): compatible '${PACKAGE_VERSION_COMPATIBLE}', not ${expected}")
  endif()
endforeach()

# The installed command, run beside the installed libraries (where Windows
# finds the DLLs the user's library imports).
file(GLOB quorvel ${prefix}/bin/quorvel ${prefix}/bin/quorvel.exe)
function(quorvel)
  execute_process(COMMAND ${EMULATOR} ${quorvel} ${ARGN}
                  WORKING_DIRECTORY ${prefix}/bin RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status "${status}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The installed command evaluates what the procedure libraries compute; with
# one of them gone, the error names it.
set(evaluate show PROPS_LIQUID --components WATER,METHANOL --evaluate)
quorvel(${evaluate})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "installed quorvel ${evaluate} exited with ${status}\n${out}\n${err}")
endif()
file(GLOB gpp ${prefix}/lib/libgpp.so ${prefix}/bin/gpp.dll)
if(NOT gpp)
  message(FATAL_ERROR "the install into ${prefix} has no procedure library gpp")
endif()
file(RENAME ${gpp} ${gpp}.away)
quorvel(${evaluate})
file(RENAME ${gpp}.away ${gpp})
# The message says where the runtime looked: beside itself.
if(LISTER MATCHES "objdump")
  set(cause "cannot call procedure SU55IF_gpidlhx of library gpp: library gpp: no such library: no file gpp.dll (ignoring case) in ")
else()
  set(cause "cannot call procedure SU55IF_gpidlhx of library gpp: library gpp: no such library: no file libgpp.so (ignoring case) in ${prefix}/lib\n")
endif()
string(FIND "${out}" "${cause}" at)
if(NOT status EQUAL 1 OR at EQUAL -1)
  message(FATAL_ERROR "without gpp, installed quorvel ${evaluate} exited with ${status}, not naming the library and where it looked:\n${out}\n${err}")
endif()

# Every installed header compiles alone, without a warning, as a user's
# -Wall -Wextra -Wpedantic -Werror build includes it: one unit a header of
# the installed tree, each including just that header, built in parallel by
# a project of their own (cmake/header_check/). It takes its own flags, not
# the build's, so a build of other flags with the same compiler may leave it
# out (HEADER_CHECK OFF).
if(HEADER_CHECK)
  set(headers_configure -S ${SOURCE}/cmake/header_check -B ${WORK}/headers -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${CXX} -DINCLUDE=${prefix}/include/Quorvel250_1)
  if(LAUNCHER)
    list(APPEND headers_configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
  endif()
  if(TOOLCHAIN)
    list(APPEND headers_configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
  endif()
  run(${CMAKE_COMMAND} ${headers_configure})
  run(${CMAKE_COMMAND} --build ${WORK}/headers)
endif()

# Built as a user's -Werror build: the package's headers and QV_TYPE_EXPORTS
# give no warning.
set(configure -S ${SOURCE}/examples/model_library -B ${WORK}/build -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=${CONFIG} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_CXX_FLAGS=-Werror)
if(LAUNCHER)
  list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
if(TOOLCHAIN)
  # A plain MinGW toolchain file, not the project's: what the user's library
  # must be built with comes from the package. A cross toolchain searches
  # packages below its own root only: the package is named by its folder.
  file(WRITE ${WORK}/plain-mingw.cmake "set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER ${CXX})
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
")
  list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${WORK}/plain-mingw.cmake -DQuorvel250_1_DIR=${package})
  if(NOT EXISTS ${package}/mingw-i686.cmake)
    message(FATAL_ERROR "the package lacks its toolchain file ${package}/mingw-i686.cmake")
  endif()
endif()
run(${CMAKE_COMMAND} ${configure})
run(${CMAKE_COMMAND} --build ${WORK}/build)

file(GLOB library ${WORK}/build/*Gearbox.dll ${WORK}/build/libGearbox.so)
if(NOT library)
  message(FATAL_ERROR "the build of the user's model library left no library in ${WORK}/build")
endif()

execute_process(COMMAND ${EMULATOR} ${quorvel} show --library ${library} GEARTRAIN
                WORKING_DIRECTORY ${prefix}/bin RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorvel show --library ${library} GEARTRAIN exited with ${status}\n${report}\n${err}")
endif()
# Its types listed, the library named by its bare file name in its folder.
get_filename_component(library_name ${library} NAME)
execute_process(COMMAND ${EMULATOR} ${quorvel} list --library ${library_name}
                WORKING_DIRECTORY ${WORK}/build RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL
   "GEARBOX\tModel\tModel GEARBOX\\tV7.3\ttakes RATING from its holder\nGEARTRAIN\tModel\tModel GEARTRAIN\\tV7.3\n")
  message(FATAL_ERROR "quorvel list --library ${library_name} exited with ${status}:\n${out}\n${err}")
endif()
# A library that imports a DLL the loader cannot find: the message names it
# (a copy of the user's library, its import of Quorvel250_1.dll renamed).
if(LISTER MATCHES "objdump")
  run(${CMAKE_COMMAND} -E copy ${library} ${WORK}/build/Broken.dll)
  run(${CMAKE_COMMAND} -E env LC_ALL=C sed -i "s/Quorvel250_1\\.dll/Quorvel250_X.dll/g" ${WORK}/build/Broken.dll)
  quorvel(show --library ${WORK}/build/Broken.dll GEARTRAIN)
  string(FIND "${err}" "it imports Quorvel250_X.dll, which cannot be found" at)
  if(NOT status EQUAL 1 OR at EQUAL -1)
    message(FATAL_ERROR "quorvel show --library Broken.dll exited with ${status}, naming no missing module:\n${err}")
  endif()
endif()
# A misspelt type: the near matches are the user's library's own types.
execute_process(COMMAND ${EMULATOR} ${quorvel} show --library ${library} GEARTRAI
                WORKING_DIRECTORY ${prefix}/bin RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "unknown type 'GEARTRAI' in ${library}; near: GEARTRAIN\n" at)
if(NOT status EQUAL 2 OR at EQUAL -1)
  message(FATAL_ERROR "quorvel show --library ${library} GEARTRAI exited with ${status}:\n${err}")
endif()
# Types of Quorvel250_1, which the user's library finds through its own, are
# not shown as its.
foreach(type WORKSTREAM MAINPORT)
  execute_process(COMMAND ${EMULATOR} ${quorvel} show --library ${library} ${type}
                  WORKING_DIRECTORY ${prefix}/bin RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${err}" "unknown type '${type}' in ${library}: ${type} is a" at)
  if(NOT status EQUAL 2 OR at EQUAL -1 OR NOT out STREQUAL "")
    message(FATAL_ERROR "quorvel show --library ${library} ${type} exited with ${status}:\n${out}\n${err}")
  endif()
endforeach()
foreach(line
    "BOX.RATING  EQ_External<EQ_POWER>  [external]  \"Rated power of the holder\""
    "BOX.DRIVE  EQ_WORKPORT  \"Driving shaft\"  direction 4  host port 2"
    "BOX.LOAD.W  EQ_POWER  \"Power\""
    "BOX.STAGE_LOSS  EQ_ARRAY_S<EQ_POWER,EQ_POWER>  \"Power lost per stage\""
    "BOX.STAGES := {\"HIGH\", \"LOW\"}"
    "BOX.LOAD.W - BOX.DRIVE.W + BOX.LOSS"
    "BOX.LOSS - (BOX.STAGE_LOSS(\"HIGH\") + BOX.STAGE_LOSS(\"LOW\"))"
    "Counts: 2 equations, 6 non-zeros")
  string(FIND "${report}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report lacks the line '${line}':\n${report}")
  endif()
endforeach()

# Each of its types exports the four names the library's own types do.
if(LISTER MATCHES "objdump")
  run(${LISTER} -p ${library})
  string(FIND "${out}" "[Ordinal/Name Pointer] Table" start)
  string(SUBSTRING "${out}" ${start} -1 exports)
else()
  run(${LISTER} -D --defined-only ${library})
  set(exports "${out}")
endif()
foreach(type GEARBOX GEARTRAIN)
  foreach(name ${type}Factory ${type}PropertyInfo _Compatibility${type} _JacData${type})
    if(NOT exports MATCHES "[ \t]${name}\n")
      message(FATAL_ERROR "${library} does not export ${name}:\n${exports}")
    endif()
  endforeach()
  # The data block lies right after the compatibility integer, whichever
  # compiler built it (the DLL's own are checked by its test).
  if(NOT LISTER MATCHES "objdump")
    string(REGEX MATCH "([0-9a-f]+) [A-Za-z] _Compatibility${type}\n" found "${exports}")
    set(integer ${CMAKE_MATCH_1})
    string(REGEX MATCH "([0-9a-f]+) [A-Za-z] _JacData${type}\n" found "${exports}")
    set(block ${CMAKE_MATCH_1})
    math(EXPR after "0x${integer} + 4" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR block "0x${block}" OUTPUT_FORMAT HEXADECIMAL)
    if(NOT after STREQUAL block)
      message(FATAL_ERROR "_JacData${type} lies at ${block}, not right after _Compatibility${type} (${after} - 4)")
    endif()
  endif()
endforeach()

# What the user's library imports from Quorvel250_1 (Linux: its undefined
# dynamic symbols; Windows: its import table's entries of Quorvel250_1.dll).
if(LISTER MATCHES "objdump")
  run(${LISTER} -p ${library})
  string(FIND "${out}" "DLL Name: Quorvel250_1.dll" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${library} imports nothing from Quorvel250_1.dll")
  endif()
  string(SUBSTRING "${out}" ${start} -1 imports)
  string(FIND "${imports}" "\n\n" end)
  string(SUBSTRING "${imports}" 0 ${end} imports)
else()
  run(${LISTER} -D --undefined-only ${library})
  set(imports "${out}")
endif()
foreach(name
    _ZN8EQ_POWERC1Eb                    # EQ_POWER::EQ_POWER(bool)
    _ZN11EQ_WORKPORTC1Eb                # EQ_WORKPORT::EQ_WORKPORT(bool)
    _ZN11EQ_WORKPORTdeEv                # EQ_WORKPORT::operator*()
    _ZN11EQ_ExternalI8EQ_POWEREC1Ev     # EQ_External<EQ_POWER>::EQ_External()
    _ZN11EQ_ExternalI8EQ_POWEREaSERKS1_ # EQ_External<EQ_POWER>::operator=(EQ_External<EQ_POWER> const&)
    )
  string(FIND "${imports}" "${name}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${library} does not import ${name} from Quorvel250_1:\n${imports}")
  endif()
endforeach()
message(STATUS "the user's model library ${library} built, loaded and driven")
