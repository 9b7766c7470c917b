# The include check of cmake/CheckLayerIncludes.cmake on a small tree: it names every include
# that reaches a higher layer, however it is written, and nothing else.
file(REMOVE_RECURSE ${WORK})
function(source path text)
  file(WRITE ${WORK}/${path} "${text}\n")
endfunction()
source(platform/dos.h "#include <string>")
source(common/state.h "#include \"platform/dos.h\"")
source(calc/tax.h "#include \"common/state.h\"\n#include \"tax_rates.h\"")
source(calc/tax_rates.h "")
source(calc/forms/form7004.cpp "#include \"calc/tax.h\"\n#include \"../tax_rates.h\"")
source(statements/stmt.h "#include \"calc/tax.h\"")
source(programs/main.cpp "#include \"statements/stmt.h\"\n#include \"calc/tax.h\"")
# The faults: a quoted name from the root, a relative name, an angle-bracket name, an include
# with blanks after the '#' and a comment behind it.
source(platform/sub/keys.cpp "#include \"calc/tax.h\"")
source(common/list.h "#include \"../statements/stmt.h\"")
source(common/list.cpp "#include <calc/tax_rates.h>")
source(calc/dispatch.inc "  #  include \"statements/stmt.h\"  // the output; of the statements")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${SOURCE}/cmake/CheckLayerIncludes.cmake
                RESULT_VARIABLE status ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "upward includes passed the check:\n${output}")
endif()
set(expected
    "calc/dispatch.inc includes statements/stmt.h: calc (layer 2) may not include statements (layer 4)"
    "common/list.cpp includes calc/tax_rates.h: common (layer 1) may not include calc (layer 2)"
    "common/list.h includes ../statements/stmt.h: common (layer 1) may not include statements (layer 4)"
    "platform/sub/keys.cpp includes calc/tax.h: platform (layer 0) may not include calc (layer 2)")
string(REGEX MATCHALL "[^\n]* may not include [^\n]*" reported "${output}")
list(SORT reported)
if(NOT reported STREQUAL expected)
  list(JOIN expected "\n" expected_text)
  message(FATAL_ERROR "expected:\n${expected_text}\nreported:\n${output}")
endif()

# Without the faults the same tree passes.
file(REMOVE ${WORK}/platform/sub/keys.cpp ${WORK}/common/list.h ${WORK}/common/list.cpp
     ${WORK}/calc/dispatch.inc)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${SOURCE}/cmake/CheckLayerIncludes.cmake
                RESULT_VARIABLE status ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a tree without upward includes failed the check:\n${output}")
endif()
