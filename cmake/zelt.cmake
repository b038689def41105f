# Helpers shared by every folder's CMakeLists.txt.
include(GoogleTest)

# zelt_unity(<target>): compiles the target's units in batches when ZELT_UNITY is on. A unit that cannot share
# a batch is marked SKIP_UNITY_BUILD_INCLUSION where its target is made, with the reason.
function(zelt_unity target)
  if(ZELT_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZELT_UNITY_BATCH_SIZE})
    # GCC's -Wsubobject-linkage is meant for headers, and in a batch every unit is an included file: a test
    # fixture in an anonymous namespace would set it off at each of its tests.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# zelt_library(<target> [DEPS <targets>...]): a library from every .cpp below the calling folder,
# except those in ui/ subfolders, which go into the GUI library (zelt_gui) instead, and those in
# nested folders that have a CMakeLists.txt of their own: those are separate units, added here.
function(zelt_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  zelt_nested_units(units)
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(core_sources "")
  set(ui_sources "")
  foreach(src IN LISTS all_sources)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${src})
    set(in_unit FALSE)
    foreach(unit IN LISTS units)
      if(rel MATCHES "^${unit}/")
        set(in_unit TRUE)
      endif()
    endforeach()
    if(in_unit)
    elseif(rel MATCHES "(^|/)ui/")
      list(APPEND ui_sources ${src})
    else()
      list(APPEND core_sources ${src})
    endif()
  endforeach()
  # A folder whose code is all windows (ui/) still names what its windows need.
  if(core_sources)
    add_library(${target} ${ZELT_LIBRARY_TYPE} ${core_sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    zelt_unity(${target})
    if(ZELT_PCH)
      target_precompile_headers(${target} REUSE_FROM zelt_library_headers)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  if(ui_sources)
    set_property(GLOBAL APPEND PROPERTY ZELT_UI_SOURCES ${ui_sources})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZELT_LIBRARIES ${target})
  foreach(unit IN LISTS units)
    add_subdirectory(${unit})
  endforeach()
endfunction()

# The standard headers that most of the libraries' units include, precompiled once for all of them when
# ZELT_PCH is on (src/CMakeLists.txt).
set(ZELT_LIBRARY_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstdio> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <set> <sstream> <string> <unordered_map> <utility> <vector>)

# The outside headers that most windows and dialogs include, precompiled when ZELT_PCH is on; the window
# tests add the test framework's.
set(ZELT_WINDOW_HEADERS
    <algorithm> <functional> <map> <memory> <string> <vector>
    <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox> <QLabel>
    <QLineEdit> <QMouseEvent> <QPainter> <QPushButton> <QWidget>)
set(ZELT_WINDOW_TEST_HEADERS ${ZELT_WINDOW_HEADERS} <filesystem> <fstream> <gtest/gtest.h> <gmock/gmock.h>)

# zelt_test(<target> [GUI [SCREEN <w>x<h>]] [LIBS <targets>...]): one test executable from the .cpp files
# of the calling folder, one CTest test per test suite (cmake/TestSuites.cmake); GUI tests carry the label
# "gui", and each of them runs on a virtual X server of its own, with its own settings and temporary
# folders (tests/on-own-display), so that they can run side by side.
function(zelt_test target)
  cmake_parse_arguments(ARG "GUI" "SCREEN" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} zelt_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE ZELT_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  zelt_unity(${target})
  set(emulator "")
  set(labels "")
  set(environment "")
  if(ARG_GUI)
    set(emulator ${PROJECT_SOURCE_DIR}/tests/on-own-display)
    set(labels gui)
    if(ZELT_PCH AND zelt_gui IN_LIST ARG_LIBS)
      target_precompile_headers(${target} REUSE_FROM zelt_window_test_headers)
    endif()
    # SCREEN WIDTHxHEIGHT: the size of the test's virtual screen, when not the usual one.
    if(ARG_SCREEN)
      set(environment ZELT_TEST_SCREEN=${ARG_SCREEN})
    endif()
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${suites_file}"
    COMMAND "${CMAKE_COMMAND}" -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>" -D "TEST_EMULATOR=${emulator}"
            -D "TEST_LABELS=${labels}" -D "TEST_ENVIRONMENT=${environment}"
            -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" -D "CTEST_FILE=${suites_file}"
            -P "${PROJECT_SOURCE_DIR}/cmake/TestSuites.cmake"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${suites_file}\")\n  include(\"${suites_file}\")\nelse()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# The outermost folders below the calling folder that have a CMakeLists.txt of their own.
function(zelt_nested_units out)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  set(units "")
  foreach(l IN LISTS lists)
    get_filename_component(dir ${l} DIRECTORY)
    set(nested FALSE)
    foreach(u IN LISTS units)
      if(dir MATCHES "^${u}/")
        set(nested TRUE)
      endif()
    endforeach()
    if(NOT nested)
      list(APPEND units ${dir})
    endif()
  endforeach()
  set(${out} ${units} PARENT_SCOPE)
endfunction()

# Adds every outermost subfolder of the calling folder that has its own CMakeLists.txt, so that a
# new area needs no edit of a shared file. A folder added this way adds the units nested in it.
function(zelt_add_subfolders)
  zelt_nested_units(units)
  foreach(unit IN LISTS units)
    add_subdirectory(${unit})
  endforeach()
endfunction()
