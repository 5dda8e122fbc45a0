# Windows parts of the model library Quorvel250_1: the resources (XML content,
# version block, manifest) and the load-time entry point. Included by
# cmake/library.cmake after the target is defined.
set(QV_RESOURCE_DIR ${CMAKE_SOURCE_DIR}/frame/windows)
set(QV_RESOURCE_OBJECT ${CMAKE_CURRENT_BINARY_DIR}/Quorvel250_1_rc.o)
# Compiled outside CMake's RC rule, which would hand the resource compiler the
# C++ warning and code-generation options of the target.
add_custom_command(
  OUTPUT ${QV_RESOURCE_OBJECT}
  COMMAND ${CMAKE_RC_COMPILER} -O coff -I ${QV_RESOURCE_DIR}
          -o ${QV_RESOURCE_OBJECT} ${QV_RESOURCE_DIR}/Quorvel250_1.rc
  DEPENDS ${QV_RESOURCE_DIR}/Quorvel250_1.rc ${QV_RESOURCE_DIR}/Quorvel250_1.manifest
  COMMENT "Compiling the resources of Quorvel250_1"
  VERBATIM)
set_source_files_properties(${QV_RESOURCE_OBJECT} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
target_sources(Quorvel250_1 PRIVATE ${QV_RESOURCE_OBJECT})

# The procedure classes' argument tables are function-local statics of inline
# members, which the compiler does not mark for export on this target: a
# module definition generated from the procedure table exports them and their
# three functions.
include(${CMAKE_SOURCE_DIR}/cmake/procedure_table.cmake)
qv_procedure_rows(QV_EXPORT_ROWS)
set(QV_TABLE_EXPORTS "EXPORTS\n")
foreach(row IN LISTS QV_EXPORT_ROWS)
  qv_parse_procedure_row("${row}")
  set(class "EQProc_${QV_ROW_NAME}")
  string(LENGTH ${class} length)
  set(c "${length}${class}")
  string(APPEND QV_TABLE_EXPORTS "_ZN${c}4TypeEi\n_ZN${c}10DimensionsEi\n_ZN${c}15IsVariableInputEi\n"
         "_ZZN${c}4TypeEiE6iTypes DATA\n_ZZN${c}10DimensionsEiE5nDims DATA\n")
  if(NOT QV_ROW_INPUTS STREQUAL "0")
    string(APPEND QV_TABLE_EXPORTS "_ZZN${c}15IsVariableInputEiE6bIsVar DATA\n")
  endif()
endforeach()
set(QV_TABLE_EXPORTS_FILE ${CMAKE_BINARY_DIR}/generated/procedure_tables.def)
file(WRITE ${QV_TABLE_EXPORTS_FILE}.new "${QV_TABLE_EXPORTS}")
configure_file(${QV_TABLE_EXPORTS_FILE}.new ${QV_TABLE_EXPORTS_FILE} COPYONLY)
target_sources(Quorvel250_1 PRIVATE ${QV_TABLE_EXPORTS_FILE})
