# cmake -DLIBRARY=lib.so -DEXPECTED=list.exports -DNM=nm -P CheckExports.cmake
#
# Compares the symbols a shared library defines in its dynamic symbol table
# (`nm -D --defined-only`, demangled) with the expected list: one symbol per
# line, '#' starts a comment. Fails naming every symbol that is missing and
# every one that leaks.
#
# Little is excluded from the comparison (see below), because with the
# project's toolchain little has to be: the sanitizer runtimes (libasan, libubsan) are
# shared libraries of their own that the deliverable links against, so their
# symbols appear in its table only as undefined references, which
# --defined-only drops; the C++ runtime is linked the same way; and the
# linker of Debian 12 defines no marker symbols (_edata, _end, __bss_start)
# in a shared library of its own accord. Should another toolchain add one,
# exclude it here by name with its reason, never by a pattern that could hide
# our own symbols.
#
# Excluded, by their mangled names, what clang adds in the sanitizer tree and
# what is never ours: instantiations of the C++ library's templates
# (namespaces std and __gnu_cxx, which the library itself marks with default
# visibility; clang keeps that mark where gcc's -fvisibility-inlines-hidden
# hides the inline ones) and the type information of function types that
# the undefined-behaviour checks of indirect calls compare (_ZTIF, _ZTSF).
# Neither can name a class or function of ours.
set(foreignPrefixes _ZSt _ZNSt _ZNKSt _ZN9__gnu_cxx _ZNK9__gnu_cxx _ZTIF _ZTSF)

# Excluded: the linker's markers _edata, _end and __bss_start. It defines them
# in a library that links, through Qt, a system library exporting them
# (libGLX), as in libkalvo.so; they are the linker's, not an entry point.
set(linkerMarkers _edata _end __bss_start)

foreach(variable LIBRARY EXPECTED NM)
  if(NOT ${variable})
    message(FATAL_ERROR "CheckExports.cmake needs -D${variable}=...")
  endif()
endforeach()
if(NOT EXISTS "${EXPECTED}")
  message(FATAL_ERROR "No list of the entry points of ${LIBRARY}: write ${EXPECTED}")
endif()

# The table twice in the library's own order, mangled and demangled, so
# that each demangled line can be judged by its mangled name.
foreach(form mangled demangled)
  set(flags -D --defined-only --no-sort)
  if(form STREQUAL "demangled")
    list(APPEND flags --demangle)
  endif()
  execute_process(
    COMMAND "${NM}" ${flags} "${LIBRARY}"
    OUTPUT_VARIABLE ${form}
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${errors}")
  endif()
  string(REPLACE "\n" ";" ${form} "${${form}}")
endforeach()
set(table)
foreach(line demangledLine IN ZIP_LISTS mangled demangled)
  set(foreign FALSE)
  foreach(prefix IN LISTS foreignPrefixes)
    if(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] ${prefix}")
      set(foreign TRUE)
    endif()
  endforeach()
  if(NOT foreign)
    string(APPEND table "${demangledLine}\n")
  endif()
endforeach()

# Each line: value, type letter, name (a demangled name may hold blanks).
set(exported)
string(REPLACE "\n" ";" lines "${table}")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
    set(name "${CMAKE_MATCH_1}")
    list(FIND linkerMarkers "${name}" marker)
    if(marker EQUAL -1)
      list(APPEND exported "${name}")
    endif()
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "Unexpected line from ${NM}: ${line}")
  endif()
endforeach()

set(expected)
file(STRINGS "${EXPECTED}" listed)
foreach(line IN LISTS listed)
  string(STRIP "${line}" line)
  if(NOT line STREQUAL "" AND NOT line MATCHES "^#")
    list(APPEND expected "${line}")
  endif()
endforeach()

set(missing ${expected})
set(leaking ${exported})
if(exported)
  list(REMOVE_ITEM missing ${exported})
endif()
if(expected)
  list(REMOVE_ITEM leaking ${expected})
endif()
if(missing OR leaking)
  list(JOIN missing "\n  " missingText)
  list(JOIN leaking "\n  " leakingText)
  message(FATAL_ERROR "${LIBRARY} does not export exactly ${EXPECTED}.\n"
    "Missing:\n  ${missingText}\nExported but not listed:\n  ${leakingText}")
endif()
list(LENGTH exported count)
message(STATUS "${LIBRARY}: exactly the ${count} listed entry points")
