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

# A refused document's message names what departs: `expected` is "valid" or
# the text the validator's message must hold.
function(validate document expected)
  execute_process(COMMAND ${PYTHON} -m jsonschema -i ${document} ${SCHEMA}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "valid")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${document} does not validate:\n${out}\n${err}")
    endif()
  elseif(status EQUAL 0)
    message(FATAL_ERROR "${document} validates, though no command writes it")
  else()
    string(FIND "${out}${err}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the validator's message on ${document} does not say ${expected}:\n${out}\n${err}")
    endif()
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
validate(${WORK}/other.json "'schemaVersion' is a required property")
# The work stream's report, its first member without its unit (document3).
file(READ ${WORK}/document3.json report)
string(JSON report REMOVE "${report}" members 0 unit)
file(WRITE ${WORK}/no_unit.json "${report}")
validate(${WORK}/no_unit.json "'unit' is a required property")
message(STATUS "every command's JSON validates against ${SCHEMA}; what departs from it is named")
