# scripts/check_symbols.sh on two small libraries: a routine defined out of line in one and inline
# in the other fails the check; the same inline routine in both passes it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/clash/a ${WORK}/clash/b ${WORK}/shared/a ${WORK}/shared/b)
file(WRITE ${WORK}/strong.cpp "int twice(int n) { return 2 * n; }\n")
file(WRITE ${WORK}/inline.cpp "inline int twice(int n) { return 2 * n; }\nint four(int n) { return twice(twice(n)); }\n")
file(WRITE ${WORK}/inline2.cpp "inline int twice(int n) { return 2 * n; }\nint six(int n) { return twice(n) + twice(n) + twice(n); }\n")

function(archive source dest)
  execute_process(COMMAND ${CXX} -O0 -c ${WORK}/${source} -o ${dest}.o RESULT_VARIABLE status)
  execute_process(COMMAND ${AR} rcs ${dest}.a ${dest}.o RESULT_VARIABLE status2)
  if(NOT status EQUAL 0 OR NOT status2 EQUAL 0)
    message(FATAL_ERROR "could not build ${dest}.a")
  endif()
endfunction()
archive(strong.cpp ${WORK}/clash/a/liba)
archive(inline.cpp ${WORK}/clash/b/libb)
archive(inline.cpp ${WORK}/shared/a/liba)
archive(inline2.cpp ${WORK}/shared/b/libb)

execute_process(COMMAND ${SOURCE}/scripts/check_symbols.sh ${WORK}/clash
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0 OR NOT errors MATCHES "twice")
  message(FATAL_ERROR "a strong and an inline twice() passed the check: ${status}\n${errors}")
endif()
execute_process(COMMAND ${SOURCE}/scripts/check_symbols.sh ${WORK}/shared
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "one inline twice() in two libraries failed the check:\n${errors}")
endif()
