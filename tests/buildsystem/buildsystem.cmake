# Checks of the build itself, run as cmake scripts: the layer rule on includes and the install.
set(buildsystem_work ${CMAKE_CURRENT_BINARY_DIR}/buildsystem_work)
add_test(NAME build.layer_includes
         COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
                 -DWORK=${buildsystem_work}/layer_includes
                 -P ${CMAKE_CURRENT_LIST_DIR}/layer_includes_test.cmake)
add_test(NAME build.install
         COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBUILD=${CMAKE_BINARY_DIR}
                 -DWORK=${buildsystem_work}/install
                 -P ${CMAKE_CURRENT_LIST_DIR}/install_test.cmake)
set_tests_properties(build.layer_includes build.install PROPERTIES TIMEOUT 120)
