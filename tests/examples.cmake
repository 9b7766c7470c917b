# The examples of examples/: each examples/<name>/ is one ctest, example.<name>, labelled
# "examples", which runs it as scripts/sample.sh does (scripts/run_example.sh) in
# <build>/tests/example_work/<name> and compares what it shows with examples/<name>/output.txt.
file(GLOB example_commands CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*/commands)
foreach(commands IN LISTS example_commands)
  get_filename_component(folder ${commands} DIRECTORY)
  get_filename_component(name ${folder} NAME)
  add_test(NAME example.${name}
           COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/run_example.sh --check
                   $<TARGET_FILE:taxsuite> ${name} ${CMAKE_CURRENT_BINARY_DIR}/example_work/${name})
  set_tests_properties(example.${name} PROPERTIES TIMEOUT 120 LABELS examples)
endforeach()
