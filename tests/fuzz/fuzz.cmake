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
    # The reader's sources are compiled in, so that libFuzzer's coverage reaches them.
    file(GLOB slb_sources ${PROJECT_SOURCE_DIR}/common/screen_library*.cpp)
    add_executable(fuzz_slb ${CMAKE_CURRENT_LIST_DIR}/slb_fuzz.cpp ${slb_sources})
    target_compile_options(fuzz_slb PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(fuzz_slb PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(fuzz_slb PRIVATE common)
  endif()
endif()
