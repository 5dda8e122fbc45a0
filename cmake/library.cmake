# The model library Quorvel250_1: one shared library built from the model
# folders. Each folder's sources are picked up as they are added.
set(QV_LIBRARY_FOLDERS frame types ports procedures properties flash
    equilibrium sensors streams control reactions)
set(QV_LIBRARY_SOURCES "")
foreach(folder ${QV_LIBRARY_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND QV_LIBRARY_SOURCES ${folder_sources})
endforeach()

add_library(Quorvel250_1 SHARED ${QV_LIBRARY_SOURCES})
target_link_libraries(Quorvel250_1 PUBLIC Basekit250_1 zrkexp)
# Generated code reaches defaults through function-local statics that the
# runtime serialises; allocation failure yields null from new-expressions.
target_compile_options(Quorvel250_1 PRIVATE -fno-threadsafe-statics -fcheck-new)
target_compile_definitions(Quorvel250_1 PRIVATE QV_BUILDING)
# Library classes are exported one by one; everything else stays local. The
# Linux library exports what the Windows DLL exports: no inline function (the
# members of exported classes and templates are defined out of line) and no
# type-name string (see cmake/library_exports.map).
set_target_properties(Quorvel250_1 PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
if(NOT WIN32)
  target_link_options(Quorvel250_1 PRIVATE -Wl,--no-undefined
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/library_exports.map)
  set_property(TARGET Quorvel250_1 APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/library_exports.map)
  # The list of what it exports, beside it: the tests read it, and the Windows
  # check compares the DLL's export table with it.
  set(QV_EXPORT_LIST ${CMAKE_BINARY_DIR}/Quorvel250_1.exports)
  add_custom_command(TARGET Quorvel250_1 POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:Quorvel250_1>
            -DOUTPUT=${QV_EXPORT_LIST} -P ${CMAKE_SOURCE_DIR}/cmake/export_list.cmake
    VERBATIM)
endif()
if(WIN32)
  include(${CMAKE_SOURCE_DIR}/cmake/windows/library.cmake)
endif()
# Merged sources, 16 to a file. The 172 procedure classes instantiate their
# call template in one file of their own, which builds beside them, and so
# does the Windows entry point, whose <windows.h> macros stay out of them.
qv_unity_build(Quorvel250_1 16 EXCLUDE procedures/procedure_classes.cpp frame/windows/dllmain.cpp)
