# Whole-program cases: each tests/cases/**/*.case is one ctest run by case_driver.
add_executable(case_driver ${CMAKE_CURRENT_SOURCE_DIR}/cases/case_driver.cpp)
target_link_libraries(case_driver PRIVATE platform)

file(GLOB_RECURSE case_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cases/*.case)
foreach(case_file IN LISTS case_files)
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/cases ${case_file})
  string(REGEX REPLACE "\\.case$" "" name ${rel})
  string(REPLACE "/" "." name ${name})
  add_test(NAME case.${name}
           COMMAND case_driver $<TARGET_FILE:taxsuite> ${case_file}
                   ${CMAKE_CURRENT_BINARY_DIR}/case_work/${name})
  set_tests_properties(case.${name} PROPERTIES TIMEOUT 120)
endforeach()
