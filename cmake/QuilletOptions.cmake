# Warnings and sanitizers shared by every target of the project.
add_library(quillet_options INTERFACE)
target_compile_options(quillet_options INTERFACE -Wall -Wextra)
target_include_directories(quillet_options INTERFACE
  ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/exports)

if(QUILLET_SANITIZE)
  # Undefined behaviour must fail the test run, not print and carry on.
  set(QUILLET_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  target_compile_options(quillet_options INTERFACE ${QUILLET_SANITIZER_FLAGS})
  target_link_options(quillet_options INTERFACE ${QUILLET_SANITIZER_FLAGS})
endif()

# Test and benchmark executables set QUILLET_TEST_CODE on themselves: their
# own sources carry no fuzzing coverage (nothing fuzzes them) and, in the
# sanitizer tree, are compiled without optimisation, which cuts their
# compile time far more than their run time; the code they drive keeps its
# flags.
set(quillet_is_test_code "$<BOOL:$<TARGET_PROPERTY:QUILLET_TEST_CODE>>")
if(QUILLET_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Coverage feedback for the fuzzers must reach the libraries they drive,
  # not only the fuzz targets themselves.
  target_compile_options(quillet_options INTERFACE
    "$<$<NOT:${quillet_is_test_code}>:-fsanitize=fuzzer-no-link>")
endif()
if(QUILLET_SANITIZE)
  target_compile_options(quillet_options INTERFACE "$<${quillet_is_test_code}:-O0>")
endif()
