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

if(QUILLET_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Coverage feedback for the fuzzers must reach the libraries they drive,
  # not only the fuzz targets themselves.
  target_compile_options(quillet_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
