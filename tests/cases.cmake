# Whole-program cases: each tests/cases/<family>/<name>.case is one ctest, case.<family>.<name>,
# run by case_driver (format in tests/cases/README.md) and labelled "cases" and "<family>", so
# that `ctest -L calc1120` runs one family. Each run of a case leaves its folder under
# <build>/tests/case_work/<family>.<name>/<run>.
add_executable(case_driver ${CMAKE_CURRENT_SOURCE_DIR}/cases/case_parser.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/cases/case_runner.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/cases/case_compare.cpp)
target_link_libraries(case_driver PRIVATE platform)

file(GLOB_RECURSE case_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cases/*.case)
foreach(case_file IN LISTS case_files)
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/cases ${case_file})
  string(REGEX REPLACE "\\.case$" "" name ${rel})
  string(REGEX REPLACE "/.*" "" family ${rel})
  string(REPLACE "/" "." name ${name})
  add_test(NAME case.${name}
           COMMAND case_driver $<TARGET_FILE:taxsuite> ${case_file}
                   ${CMAKE_CURRENT_BINARY_DIR}/case_work/${name})
  set_tests_properties(case.${name} PROPERTIES TIMEOUT 120 LABELS "cases;${family}")
endforeach()

# The driver itself: every run of driver_check.fails fails on purpose, and the test passes when
# the driver prints the file's "# fails:" messages in their order, so that a case cannot pass
# because the driver left an expectation unchecked.
set(driver_check ${CMAKE_CURRENT_SOURCE_DIR}/cases/driver_check.fails)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${driver_check})
file(STRINGS ${driver_check} driver_messages REGEX "^# fails: ")
set(driver_pattern "")
foreach(message IN LISTS driver_messages)
  string(REGEX REPLACE "^# fails: " "" message "${message}")
  string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" message "${message}")
  string(APPEND driver_pattern ".*${message}")
endforeach()
add_test(NAME case_driver.check
         COMMAND case_driver $<TARGET_FILE:taxsuite> ${driver_check}
                 ${CMAKE_CURRENT_BINARY_DIR}/case_work/driver_check)
set_tests_properties(case_driver.check PROPERTIES TIMEOUT 120 LABELS cases
                     PASS_REGULAR_EXPRESSION "${driver_pattern}")
