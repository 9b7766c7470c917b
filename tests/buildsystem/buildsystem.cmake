# Checks of the build itself, run as cmake scripts: the layer rule on includes, the install and
# the check for symbols defined twice.
set(buildsystem_work ${CMAKE_CURRENT_BINARY_DIR}/buildsystem_work)
add_test(NAME build.layer_includes
         COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
                 -DWORK=${buildsystem_work}/layer_includes
                 -P ${CMAKE_CURRENT_LIST_DIR}/layer_includes_test.cmake)
add_test(NAME build.install
         COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBUILD=${CMAKE_BINARY_DIR}
                 -DWORK=${buildsystem_work}/install
                 -P ${CMAKE_CURRENT_LIST_DIR}/install_test.cmake)
add_test(NAME build.check_symbols
         COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DCXX=${CMAKE_CXX_COMPILER}
                 -DAR=${CMAKE_AR} -DWORK=${buildsystem_work}/check_symbols
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_symbols_test.cmake)
set_tests_properties(build.layer_includes build.install build.check_symbols PROPERTIES TIMEOUT 120)
