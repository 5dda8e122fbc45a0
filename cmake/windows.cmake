# Settings of the 32-bit Windows target (see cmake/mingw-i686.cmake). Included
# by the top-level CMakeLists.txt before the libraries are defined.

# The DLLs carry their plain names: zrkexp.dll, Basekit250_1.dll,
# Quorvel250_1.dll.
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_IMPORT_LIBRARY_PREFIX "")

# Windows finds a program's DLLs in the program's own folder: the libraries,
# the command and the test programs all go to one.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

if(CMAKE_CROSSCOMPILING)
  # cmake/windows holds the cross build's GTest package (built from the
  # GoogleTest sources the build machine ships) and its test registration.
  list(PREPEND CMAKE_MODULE_PATH ${CMAKE_SOURCE_DIR}/cmake/windows)
endif()
