# cmake -DROOT=DIR [-DSTAMP=FILE] -P CheckLayerIncludes.cmake
# Fails, listing them, when sources of the layer folders under ROOT include a header of a higher
# layer; otherwise touches STAMP (when given).
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=DIR [-DSTAMP=FILE] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
taxsuite_upward_includes(${ROOT} upward)
if(upward)
  foreach(line IN LISTS upward)
    message("${line}")
  endforeach()
  message(FATAL_ERROR "includes that reach a higher layer (the layers: cmake/Layers.cmake)")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
