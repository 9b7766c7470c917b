# Part of `cmake --install`: a symbolic link to taxsuite for every program name, beside the
# installed binary, so that `PREFIX/bin/CVORN1 ...` runs `taxsuite run CVORN1 ...`. The names are
# those `taxsuite list` of the built binary (TAXSUITE_BINARY) prints; TAXSUITE_BINDIR is the
# binary's folder, relative to the prefix or absolute.
set(bindir ${TAXSUITE_BINDIR})
if(NOT IS_ABSOLUTE "${bindir}")
  set(bindir ${CMAKE_INSTALL_PREFIX}/${bindir})
endif()
set(bindir "$ENV{DESTDIR}${bindir}")
execute_process(COMMAND ${TAXSUITE_BINARY} list OUTPUT_VARIABLE names RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TAXSUITE_BINARY} list failed (${status})")
endif()
string(REGEX MATCHALL "[^\n]+" names "${names}")
foreach(name IN LISTS names)
  message(STATUS "Installing: ${bindir}/${name} -> taxsuite")
  file(CREATE_LINK taxsuite ${bindir}/${name} SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${bindir}/${name})
endforeach()
