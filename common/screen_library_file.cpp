#include "common/screen_library_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/dos.h"
#include "platform/host_file.h"
#include "platform/rt_error.h"

namespace ts {

namespace {

class SlbFileSource : public SlbSource {
 public:
  SlbFileSource(std::string dos_name, HostFile file)
      : dos_name_(std::move(dos_name)), file_(std::move(file)) {}

  SlbRead read(std::uint32_t offset, std::size_t count) override {
    SlbRead result;
    const QuietErrors quiet;  // the library reports failures by status, never to the handler
    try {
      dos().check_fault(dos_name_);
      std::string buffer(count, '\0');
      const std::size_t n = file_.read_at(offset, buffer);
      result.bytes.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    } catch (const RuntimeError& e) {
      return {{}, slb_status_of_error(e.number())};
    }
    return result;
  }

  SlbStatus close() override {
    file_.close();
    return SLB_OK;
  }

 private:
  std::string dos_name_;
  HostFile file_;
};

}  // namespace

SlbStatus slb_status_of_error(int runtime_error) {
  switch (runtime_error) {
    case 53:  // file not found
      return SLB_NOT_OPEN;
    case 64:  // bad file name
    case 76:  // path not found
      return SLB_OS_ERROR + 3;
    case 67:  // too many files
      return SLB_OS_ERROR + 4;
    case 55:  // file already open
    case 70:  // permission denied
    case 75:  // path/file access error (a directory, a device, a path leaving its drive)
      return SLB_OS_ERROR + 5;
    default:
      return static_cast<SlbStatus>(runtime_error);
  }
}

SlbOpened slb_open_file(std::string_view dos_name) {
  if (clean_dos_name(dos_name).empty()) return {nullptr, SLB_NOT_OPEN};
  const QuietErrors quiet;  // the library reports failures by status, never to the handler
  try {
    const DosPath full = dos().resolve(dos_name);
    if (full.parts.empty()) return {nullptr, SLB_NOT_OPEN};
    const std::filesystem::path host = dos().host_path(dos_name);
    std::error_code ec;
    if (std::filesystem::is_directory(host, ec)) return {nullptr, slb_status_of_error(75)};
    const std::string name = full.text();
    dos().check_fault(name);
    HostFile file = dos().read_host_file(dos_name, host);
    return {std::make_unique<SlbFileSource>(name, std::move(file)), SLB_OK};
  } catch (const RuntimeError& e) {
    return {nullptr, slb_status_of_error(e.number())};
  }
}

}  // namespace ts
