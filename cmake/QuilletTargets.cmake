include(GenerateExportHeader)

# quillet_add_component(NAME SOURCES ... [LINKS ...])
# A static, position-independent library with hidden symbols. Components are
# compiled into the deliverables that need them (geometry into every engine)
# and linked whole, so that every run-time class they define registers itself.
function(quillet_add_component name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PUBLIC quillet_options ${ARG_LINKS})
endfunction()

# quillet_add_deliverable(NAME EXPORT_MACRO SOURCES ... [COMPONENTS ...] [LINKS ...])
# One deliverable shared library. Its code is built once as NAME_static (the
# form the tests link, reaching the internals) and wrapped by the shared
# library NAME, built with hidden visibility: only what is marked with the
# generated EXPORT_MACRO (header "NAME_export.h") leaves the library, so one
# library's own build of a shared class never interposes another's.
function(quillet_add_deliverable name)
  cmake_parse_arguments(ARG "" "EXPORT_MACRO" "SOURCES;COMPONENTS;LINKS" ${ARGN})
  set(whole)
  foreach(component IN LISTS ARG_COMPONENTS)
    list(APPEND whole "$<LINK_LIBRARY:WHOLE_ARCHIVE,${component}>")
  endforeach()

  add_library(${name}_objects OBJECT ${ARG_SOURCES})
  set_target_properties(${name}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name}_objects PUBLIC quillet_options ${ARG_COMPONENTS} ${ARG_LINKS})
  generate_export_header(${name}_objects BASE_NAME ${name}
    EXPORT_MACRO_NAME ${ARG_EXPORT_MACRO}
    EXPORT_FILE_NAME ${PROJECT_BINARY_DIR}/exports/${name}_export.h)

  add_library(${name}_static STATIC $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name}_static PUBLIC quillet_options ${whole} ${ARG_LINKS})
  if(ARG_COMPONENTS)
    # The components come whole behind the archive. Where one calls back into
    # the library's own code (the gradient call record frees its area list),
    # the archive is named once more behind them, so a program that links the
    # archive finds that code whatever it uses itself.
    target_link_libraries(${name}_static INTERFACE "$<TARGET_FILE:${name}_static>")
  endif()

  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PRIVATE quillet_options ${whole} ${ARG_LINKS})
  # The export check (tests/exports) compares each deliverable with its list.
  set_property(GLOBAL APPEND PROPERTY QUILLET_DELIVERABLES ${name})
endfunction()

# quillet_add_test_suite(FOLDER SOURCES ... LINKS ...)
# One GoogleTest executable per source folder, labelled with the folder.
function(quillet_add_test_suite folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  string(REPLACE "/" "_" target "test_${folder}")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE quillet_options ${ARG_LINKS}
    GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    QUILLET_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    QUILLET_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${folder}" ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()
