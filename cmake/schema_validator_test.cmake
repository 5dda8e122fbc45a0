# The README's way of checking the command's JSON with a standard validator
# (python3 -m jsonschema, Debian's python3-jsonschema) against the schema's
# root: every command's document passes, one that no command writes fails.
#
# Run by ctest: cmake -DQUORVEL=... "-DPYTHONS=python3;..." -DSCHEMA=... -DWORK=...
#   -P schema_validator_test.cmake
# (the first of PYTHONS that has the module runs it).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(candidate ${PYTHONS})
  execute_process(COMMAND ${candidate} -c "import jsonschema" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(PYTHON ${candidate})
    break()
  endif()
endforeach()
if(NOT PYTHON)
  message(FATAL_ERROR "none of '${PYTHONS}' has the module jsonschema (Debian: python3-jsonschema)")
endif()

function(validate document expected)
  execute_process(COMMAND ${PYTHON} -m jsonschema -i ${document} ${SCHEMA}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "valid" AND NOT status EQUAL 0)
    message(FATAL_ERROR "${document} does not validate:\n${out}\n${err}")
  elseif(expected STREQUAL "invalid" AND status EQUAL 0)
    message(FATAL_ERROR "${document} validates, though no command writes it")
  endif()
endfunction()

set(k 0)
foreach(command "list;--json" "types;--json" "show;WORKSTREAM;--json"
                "show;PROPS_LIQUID;--components;WATER,METHANOL;--evaluate;--json" "show;PROPS_FLASH2_EXT;--json")
  math(EXPR k "${k} + 1")
  # A held type's report says what it lacks, and exits with 1.
  execute_process(COMMAND ${QUORVEL} ${command} OUTPUT_FILE ${WORK}/document${k}.json RESULT_VARIABLE status)
  if(status GREATER 1)
    message(FATAL_ERROR "quorvel ${command} exited with ${status}")
  endif()
  validate(${WORK}/document${k}.json valid)
endforeach()
file(WRITE ${WORK}/other.json "{\"x\": 1}\n")
validate(${WORK}/other.json invalid)
message(STATUS "every command's JSON validates against ${SCHEMA}; {\"x\": 1} does not")
