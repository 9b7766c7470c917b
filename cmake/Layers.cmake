# The layers, lowest first: a folder's layer number is its place in this list. A folder may link
# and include only folders of smaller numbers (and itself); tests/ may include anything.
set(TAXSUITE_LAYER_TABLE
    platform      # 0
    common        # 1
    calc          # 2
    printctl      # 3
    statements    # 4
    depreciation  # 5
    loaders1041   # 6
    loaders990    # 7
    diagnostics   # 8
    exemptcalc    # 9
    transfer      # 10
    programs)     # 11

# The file name patterns of the sources and headers whose includes are checked.
set(TAXSUITE_SOURCE_PATTERNS *.h *.hh *.hpp *.inc *.inl *.def *.c *.cc *.cpp *.cxx)

function(taxsuite_layer_level name out)
  list(FIND TAXSUITE_LAYER_TABLE ${name} level)
  if(level LESS 0)
    message(FATAL_ERROR "${name} is not in the layer table of cmake/Layers.cmake")
  endif()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

# One static library per folder, sources found recursively. Linking a library of an equal or
# higher layer is a configuration error, checked again over every target at the end.
function(taxsuite_layer name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  taxsuite_layer_level(${name} level)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name}: no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES TAXSUITE_LEVEL ${level})
  set_property(GLOBAL APPEND PROPERTY TAXSUITE_LAYERS ${name})
  foreach(dep IN LISTS ARG_LINKS)
    get_target_property(dep_level ${dep} TAXSUITE_LEVEL)
    if(NOT dep_level LESS level)
      message(FATAL_ERROR "layer ${name} (${level}) may not link ${dep} (${dep_level})")
    endif()
    target_link_libraries(${name} PUBLIC ${dep})
  endforeach()
endfunction()

# Every #include of the layer folders under `root` that reaches a folder of a higher layer, as
# "FILE includes NAME: FOLDER (layer N) may not include TARGET-FOLDER (layer M)" lines in `out`. A quoted name
# is looked up as the compiler does: beside the including file, then from the repository root
# (every library's include path); an angle-bracket name from the root only. Names found in
# neither place are outside the repository.
function(taxsuite_upward_includes root out)
  set(found "")
  foreach(folder IN LISTS TAXSUITE_LAYER_TABLE)
    list(FIND TAXSUITE_LAYER_TABLE ${folder} level)
    set(globs "")
    foreach(pattern IN LISTS TAXSUITE_SOURCE_PATTERNS)
      list(APPEND globs ${root}/${folder}/${pattern})
    endforeach()
    file(GLOB_RECURSE files ${globs})
    foreach(file IN LISTS files)
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
      get_filename_component(dir ${file} DIRECTORY)
      foreach(line IN LISTS lines)
        string(REGEX MATCH "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]" matched "${line}")
        if(NOT matched)
          continue()
        endif()
        set(name ${CMAKE_MATCH_2})
        set(target "")
        if(CMAKE_MATCH_1 STREQUAL "\"" AND EXISTS ${dir}/${name})
          get_filename_component(target ${dir}/${name} ABSOLUTE)
        elseif(EXISTS ${root}/${name})
          get_filename_component(target ${root}/${name} ABSOLUTE)
        endif()
        if(NOT target)
          continue()
        endif()
        file(RELATIVE_PATH target_rel ${root} ${target})
        string(REGEX MATCH "^[^/]+" target_folder "${target_rel}")
        list(FIND TAXSUITE_LAYER_TABLE "${target_folder}" target_level)
        if(target_level GREATER level)
          file(RELATIVE_PATH file_rel ${root} ${file})
          string(CONCAT entry "${file_rel} includes ${name}: ${folder} (layer ${level}) "
                 "may not include ${target_folder} (layer ${target_level})")
          list(APPEND found "${entry}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The link rule over every layer target, and the include rule as a build step: the build fails
# when a source of a layer includes a header of a higher one. The step runs again whenever a
# source or header of a layer changes.
function(taxsuite_check_layers)
  get_property(layers GLOBAL PROPERTY TAXSUITE_LAYERS)
  foreach(name IN LISTS layers)
    get_target_property(level ${name} TAXSUITE_LEVEL)
    get_target_property(links ${name} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(dep IN LISTS links)
      if(TARGET ${dep})
        get_target_property(dep_level ${dep} TAXSUITE_LEVEL)
        if(dep_level AND NOT dep_level LESS level)
          message(FATAL_ERROR "layer ${name} (${level}) links upwards to ${dep} (${dep_level})")
        endif()
      endif()
    endforeach()
  endforeach()

  set(globs "")
  foreach(folder IN LISTS TAXSUITE_LAYER_TABLE)
    foreach(pattern IN LISTS TAXSUITE_SOURCE_PATTERNS)
      list(APPEND globs ${PROJECT_SOURCE_DIR}/${folder}/${pattern})
    endforeach()
  endforeach()
  file(GLOB_RECURSE layer_files CONFIGURE_DEPENDS ${globs})
  set(stamp ${CMAKE_BINARY_DIR}/layer_includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    DEPENDS ${layer_files} ${PROJECT_SOURCE_DIR}/cmake/Layers.cmake
            ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMENT "Checking the layer rule on includes"
    VERBATIM)
  add_custom_target(layer_includes ALL DEPENDS ${stamp})
endfunction()
