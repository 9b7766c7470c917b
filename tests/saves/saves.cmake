# Whole runs of the shipped binary that kill, block or race its saves: each tests/saves/NAME.sh
# is the ctest saves.NAME (label "saves"), run with the binary and a work folder of its own.
# A script exits 77 (skipped) when a tool it needs is missing.
file(GLOB save_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.sh)
foreach(script IN LISTS save_scripts)
  get_filename_component(name ${script} NAME_WE)
  if(name STREQUAL "lib")
    continue()
  endif()
  add_test(NAME saves.${name}
           COMMAND bash ${script} $<TARGET_FILE:taxsuite>
                   ${CMAKE_BINARY_DIR}/tests/save_work/${name})
  set_tests_properties(saves.${name} PROPERTIES LABELS saves SKIP_RETURN_CODE 77 TIMEOUT 300)
endforeach()
