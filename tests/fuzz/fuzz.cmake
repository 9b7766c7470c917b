# libFuzzer build of the fuzz targets, with clang only where -fsanitize=fuzzer links; other builds
# replay the corpus through test_fuzz alone.
include(CheckCXXSourceCompiles)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
    TAXSUITE_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  if(TAXSUITE_HAVE_LIBFUZZER)
    # One fuzz binary: the target's source, and the sources it reads compiled in, so that
    # libFuzzer's coverage reaches them.
    function(taxsuite_fuzz_target name source library)
      set(covered)
      foreach(pattern IN LISTS ARGN)
        file(GLOB matched ${PROJECT_SOURCE_DIR}/${pattern})
        list(APPEND covered ${matched})
      endforeach()
      add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${source} ${covered})
      target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
      target_compile_definitions(${name} PRIVATE TAXSUITE_LIBFUZZER)
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
      target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
      target_link_libraries(${name} PRIVATE ${library})
    endfunction()
    taxsuite_fuzz_target(fuzz_slb slb_fuzz.cpp common common/screen_library*.cpp)
    taxsuite_fuzz_target(fuzz_help_library help_library_fuzz.cpp platform
                         platform/help_library.cpp)
    taxsuite_fuzz_target(fuzz_state_json state_json_fuzz.cpp common common/state_json.cpp
                         platform/json.cpp platform/platform_state.cpp)
    taxsuite_fuzz_target(fuzz_client_files client_files_fuzz.cpp calc common/popinp3.cpp
                         common/overflow_file.cpp common/list_chain.cpp common/list_files.cpp
                         calc/first_pass/capital_gain_*.cpp calc/dispatcher/clc_stamp.cpp
                         platform/number_text.cpp platform/text_io.cpp)
  endif()
endif()
