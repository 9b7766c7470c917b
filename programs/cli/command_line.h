// The `taxsuite` command line.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ts {

struct CommandLine {
  enum class Action { run, list, help, run_help };
  Action action = Action::help;
  std::string program;
  std::filesystem::path state_file = "STATE.json";
  std::vector<std::pair<char, std::string>> drives;   // drive letter (upper case), folder
  std::vector<std::pair<int, std::string>> printers;  // port 1 to 3, sink file
  std::vector<std::pair<std::string, std::string>> stubs;
  std::vector<std::string> present;
  std::optional<std::string> keys;
  std::optional<std::string> keys_file;
  std::optional<std::string> screen_file;
  std::optional<std::string> screen_attrs_file;
  std::optional<std::string> screens_dir;
  std::optional<std::string> date;  // MM-DD-YYYY
  std::optional<std::string> time;  // HH:MM:SS
};

struct CommandLineResult {
  std::optional<CommandLine> line;
  std::string error;
};

// Parses the arguments after the program name.
CommandLineResult parse_command_line(std::span<const std::string> args);

std::string usage_text();
std::string run_usage_text();

}  // namespace ts
