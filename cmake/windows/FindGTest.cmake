# GoogleTest for the cross build: compiled from the sources that the build
# machine ships (Debian: googletest, /usr/src/googletest), with the same
# compiler as the project. Gives the usual GTest::gtest, GTest::gtest_main,
# GTest::gmock and GTest::gmock_main targets.
if(NOT TARGET GTest::gtest_main)
  find_path(QV_GTEST_SOURCE_DIR CMakeLists.txt
            PATHS ${GTEST_SOURCE_DIR} /usr/src/googletest
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(QV_GTEST_SOURCE_DIR)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(${QV_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(GTest REQUIRED_VARS QV_GTEST_SOURCE_DIR)
