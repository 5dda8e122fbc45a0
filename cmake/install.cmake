# The installed product, for users who build a model library of their own
# (the README's recipe builds the release without the tests first):
#
#   cmake --install build/release --prefix DIR
#
# gives DIR/include/Quorvel250_1 (the headers of the runtime, the base-model
# library and the model library, included as "frame/generated.h" and so on),
# DIR/lib (the three libraries and the procedure libraries; on Windows the
# import libraries), DIR/bin (the quorvel command, and on Windows the DLLs
# and the procedure libraries), DIR/share/Quorvel250_1 (the example model
# library, the guide to the headers and the schema of the command's JSON) and
# DIR/lib/cmake/Quorvel250_1, the package configuration that
# find_package(Quorvel250_1 25) reads (any version 25.x), on Windows with the
# package's toolchain file. Its targets are Quorvel250_1::Quorvel250_1, Quorvel250_1::Basekit250_1
# and Quorvel250_1::zrkexp; linking the first brings the other two.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QV_INSTALLED_LIBRARIES zrkexp Basekit250_1 Quorvel250_1)
# The headers keep their folders below a folder of the package's own, which
# the targets put on the include path: user code includes "frame/members.h".
set(QV_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/Quorvel250_1)
foreach(target ${QV_INSTALLED_LIBRARIES})
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${QV_INCLUDE_DIR}>)
  target_compile_features(${target} INTERFACE cxx_std_20)
endforeach()
if(WIN32)
  # A user's library built with any MinGW toolchain gets what the package's
  # own modules are built with (cmake/mingw-i686.cmake, installed beside the
  # package configuration): SSE doubles and the C++ runtime linked in, so
  # that it needs no DLL of the compiler's.
  target_compile_options(Quorvel250_1 INTERFACE $<INSTALL_INTERFACE:-msse2;-mfpmath=sse;-mincoming-stack-boundary=2>)
  target_link_options(Quorvel250_1 INTERFACE $<INSTALL_INTERFACE:-static;-static-libgcc;-static-libstdc++>)
endif()
if(NOT WIN32)
  # Every RUNPATH entry names a folder relative to the file itself: an empty
  # entry would be the current folder, and a library placed there would be
  # loaded. CMake's own scheme (an absolute build RPATH, rewritten in place
  # at install) pads the build RPATH with empty entries, so the build tree
  # gets its final, $ORIGIN-relative RUNPATH at link time, and the install
  # rewrites it to the shorter installed one: the libraries beside each
  # other, the command's in lib.
  set_target_properties(zrkexp PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
  set_target_properties(Basekit250_1 PROPERTIES BUILD_WITH_INSTALL_RPATH ON
                        INSTALL_RPATH "$ORIGIN:$ORIGIN/../runtime")
  set_target_properties(Quorvel250_1 PROPERTIES BUILD_WITH_INSTALL_RPATH ON
                        INSTALL_RPATH "$ORIGIN:$ORIGIN/basekit:$ORIGIN/runtime")
  set_target_properties(quorvel PROPERTIES BUILD_WITH_INSTALL_RPATH ON
                        INSTALL_RPATH "$ORIGIN/..:$ORIGIN/../basekit:$ORIGIN/../runtime")
endif()

install(TARGETS ${QV_INSTALLED_LIBRARIES} EXPORT Quorvel250_1Targets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The procedure libraries go beside the runtime, where it looks for them.
foreach(name gpp EQPropMod quorvel Ravlinif)
  install(FILES $<TARGET_FILE:proclib_${name}>
          DESTINATION $<IF:$<BOOL:${WIN32}>,${CMAKE_INSTALL_BINDIR},${CMAKE_INSTALL_LIBDIR}>)
endforeach()
if(NOT WIN32)
  foreach(target ${QV_INSTALLED_LIBRARIES})
    install(CODE "file(RPATH_SET FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${target}>\"
                           NEW_RPATH \"\$ORIGIN\")")
  endforeach()
  install(CODE "file(RPATH_SET FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:quorvel>\"
                         NEW_RPATH \"\$ORIGIN/../${CMAKE_INSTALL_LIBDIR}\")")
endif()
foreach(folder runtime basekit ${QV_LIBRARY_FOLDERS})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
    install(DIRECTORY ${folder}/ DESTINATION ${QV_INCLUDE_DIR}/${folder}
            FILES_MATCHING PATTERN "*.h" PATTERN "*.def" PATTERN "windows" EXCLUDE)
  endif()
endforeach()

set(QV_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvel250_1)
install(EXPORT Quorvel250_1Targets NAMESPACE Quorvel250_1:: DESTINATION ${QV_PACKAGE_DIR})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/Quorvel250_1Config.cmake.in
                              ${CMAKE_BINARY_DIR}/Quorvel250_1Config.cmake
                              INSTALL_DESTINATION ${QV_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/Quorvel250_1ConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/Quorvel250_1Config.cmake ${CMAKE_BINARY_DIR}/Quorvel250_1ConfigVersion.cmake
        DESTINATION ${QV_PACKAGE_DIR})
if(WIN32)
  install(FILES cmake/mingw-i686.cmake DESTINATION ${QV_PACKAGE_DIR})
endif()

install(DIRECTORY examples/model_library DESTINATION ${CMAKE_INSTALL_DATADIR}/Quorvel250_1/examples)
install(FILES docs/headers.md docs/report-schema.json DESTINATION ${CMAKE_INSTALL_DATADIR}/Quorvel250_1)
