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

# The entry point includes <windows.h>, whose macros stay out of the merged
# sources of the unity build.
set_source_files_properties(${CMAKE_SOURCE_DIR}/frame/windows/dllmain.cpp
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
