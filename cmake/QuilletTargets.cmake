include(GenerateExportHeader)

# Unity builds compile a target's sources in batches; the sources listed in
# UnityAlone.txt (paths from the project root) stay outside the batches.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/UnityAlone.txt QUILLET_UNITY_ALONE REGEX "^[^#]")
list(TRANSFORM QUILLET_UNITY_ALONE PREPEND "${PROJECT_SOURCE_DIR}/")
# A changed list regroups the batches: the build configures afresh.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/UnityAlone.txt)

# quillet_keep_unity_alone(TARGET): marks the target's listed sources.
function(quillet_keep_unity_alone target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source IN_LIST QUILLET_UNITY_ALONE)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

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
  quillet_keep_unity_alone(${name})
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
  quillet_keep_unity_alone(${name}_objects)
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

# quillet_add_test_suite(FOLDER SOURCES ... LINKS ... [WHOLE ...] [ENVIRONMENT ...] [SHARDS N])
# One GoogleTest executable per source folder, labelled with the folder.
# The components named under WHOLE are linked whole, so that every
# run-time class they define registers itself.
# Starting a sanitizer executable costs about half a second, so CTest runs
# each executable in a few gtest shards (a shard runs every N-th case in one
# process) rather than one process per case; a failing case is named in the
# shard's output, a sanitizer report by its stack (the test's body).
# SHARDS defaults to one shard per 12 sources, at most 8.
function(quillet_add_test_suite folder)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LINKS;WHOLE;ENVIRONMENT" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  string(REPLACE "/" "_" target "test_${folder}")
  add_executable(${target} ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES QUILLET_TEST_CODE ON)
  quillet_keep_unity_alone(${target})
  # Whole archives go in front of the link line: wherever the component
  # comes in again later, every member is there already, so none is taken
  # twice.
  foreach(component IN LISTS ARG_WHOLE)
    target_link_options(${target} PRIVATE "LINKER:--whole-archive"
      "$<TARGET_FILE:${component}>" "LINKER:--no-whole-archive")
  endforeach()
  target_link_libraries(${target} PRIVATE quillet_options ${ARG_WHOLE} ${ARG_LINKS}
    GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    QUILLET_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    QUILLET_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output")
  quillet_register_test_shards(${target} ${folder} "${ARG_SHARDS}" "${ARG_SOURCES}" "${ARG_ENVIRONMENT}")
endfunction()

# The temporary folder of this tree's test runs (tests/CMakeLists.txt makes
# and removes it around each run): short, for the tests' socket addresses.
string(MD5 QUILLET_TREE_HASH "${PROJECT_BINARY_DIR}")
string(SUBSTRING "${QUILLET_TREE_HASH}" 0 10 QUILLET_TREE_HASH)
set(QUILLET_TEST_TMPDIR "/tmp/quillet-tests-${QUILLET_TREE_HASH}")
set(QUILLET_TEST_ENVIRONMENT "TMPDIR=${QUILLET_TEST_TMPDIR}")

# quillet_register_test_shards(TARGET FOLDER SHARDS SOURCES ENVIRONMENT)
# The CTest entries of one test executable: FOLDER:I/N for each shard I of N.
function(quillet_register_test_shards target folder shards sources environment)
  if(NOT shards)
    list(LENGTH sources source_count)
    math(EXPR shards "(${source_count} + 11) / 12")
    if(shards GREATER 8)
      set(shards 8)
    endif()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(name "${folder}:${number}/${shards}")
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # The temporary folder is the run's own, which the fixture makes and removes.
    set_tests_properties(${name} PROPERTIES
      LABELS "${folder}" FIXTURES_REQUIRED quillet_tmp
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};UBSAN_OPTIONS=print_stacktrace=1;${QUILLET_TEST_ENVIRONMENT};${environment}")
  endforeach()
endfunction()
