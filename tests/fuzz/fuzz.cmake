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
    taxsuite_fuzz_target(fuzz_client_directory client_directory_fuzz.cpp transfer
                         transfer/client_directory/*.cpp platform/text_io.cpp)
    taxsuite_fuzz_target(fuzz_prior_year_return prior_year_return_fuzz.cpp transfer
                         transfer/client_transfer/prior_year_return.cpp
                         transfer/transfer_tables/prior_year_name.cpp
                         exemptcalc/field_access/getnfld.cpp platform/text_io.cpp)
    taxsuite_fuzz_target(fuzz_party_files party_files_fuzz.cpp transfer
                         transfer/party_records/*.cpp platform/text_io.cpp)
    taxsuite_fuzz_target(fuzz_depreciation_input depreciation_input_fuzz.cpp programs
                         calc/depreciation_input/*.cpp loaders990/second_loader/loaddeprec.cpp
                         loaders1041/depreciation_pages/depreciation_input_record.cpp
                         platform/text_io.cpp)
    taxsuite_fuzz_target(fuzz_asset_file asset_file_fuzz.cpp programs
                         depreciation/asset_record/*.cpp depreciation/calculator/*.cpp
                         depreciation/rate_table/*.cpp depreciation/mid_quarter/*.cpp
                         depreciation/schedule/*.cpp transfer/depreciation_roll/xfer8825e.cpp)
    taxsuite_fuzz_target(fuzz_form_list form_list_fuzz.cpp programs printctl/form_list/*.cpp
                         common/form_availability.cpp platform/text_io.cpp)
    taxsuite_fuzz_target(fuzz_print_page print_page_fuzz.cpp programs printctl/autoload/*.cpp
                         common/typed_vars.cpp common/slot_records.cpp platform/text_io.cpp)
    taxsuite_fuzz_target(fuzz_form990_return form990_return_fuzz.cpp programs
                         exemptcalc/form990_calc/*.cpp exemptcalc/field_access/*.cpp
                         calc/shared/noofdays.cpp platform/text_io.cpp)
  endif()
endif()
