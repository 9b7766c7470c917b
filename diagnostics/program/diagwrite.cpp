/*
 * Adds the message of a failed rule to the report, which the first failure of a walk opens and
 * titles. The message text is fetched through DIAGMSG once per rule and kept in run.messages,
 * which DIAGWALK empties before each walk. Headings are written only when the subject changes,
 * judged by last_heading and, in a group, by whether the copy already has a message.
 */
#include "common/state_block.h"
#include "common/text_format.h"
#include "diagnostics/program/program.h"
#include "diagnostics/report/report.h"
#include "platform/dos.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

// Group headings by source: sources 1 to 4 as the build names them, lists 53 and 54.
std::string group_label(const DiagnosticsRun& run) {
  const std::int16_t source = run.group->source;
  if (source >= 1 && source <= 4) return std::string(run.build->labels[source - 1]);
  if (source == 53) return "SCHEDULE D";
  if (source == 54) return "FORM 4797";
  return {};
}

void open_report(DiagnosticsRun& run) {
  const StateBlock& s = state();
  run.report = dos().free_file();
  dos().open(s.DIAGFILE, FileMode::output, run.report);
  const std::string title = "19" + s.TAXYEAR + std::string(run.build->title);
  // Centres the title in 80 columns: with a two-digit TAXYEAR, the corporation title is 28
  // characters long and gets 26 blanks. max() below turns a negative indent for an overlong title
  // into none.
  const int indent = CINT((80.0 - static_cast<double>(title.size())) / 2);
  dos().print_line(run.report);
  dos().print_line(run.report,
                   std::string(static_cast<std::size_t>(std::max(indent, 0)), ' ') + title);
  dos().print_line(run.report);
  dos().print_line(run.report);
}

// The message of a rule, looked up once per walk.
const DiagMessage& message_of(DiagnosticsRun& run, std::int16_t rule) {
  if (const auto kept = run.messages.find(rule); kept != run.messages.end()) return kept->second;
  // Rule 7 gives 007VETKA, eight characters, which is as much of a key as DIAGMSG uses.
  const std::string key = PADLEFT(NUMSTR(rule), "0", 3) + "VETKA";
  Array1<std::string> lines;
  std::string heading;  // a heading read is a line of 60 characters: empty, none was read
  std::int16_t count = 0;
  std::int16_t status = 0;
  DIAGMSG(lines, heading, key, count, status);
  DiagMessage message;
  for (std::int16_t k = 1; k <= count; ++k)
    message.text.append(k == 1 ? "        * " : "          ").append(lines(k)).append("\r\n");
  if (!heading.empty()) message.heading = std::move(heading);
  // A std::map does not move its elements when others are added, so the reference stays valid
  // until the map is cleared.
  return run.messages.emplace(rule, std::move(message)).first->second;
}

}  // namespace

void DIAGWRITE(DiagnosticsRun& run, const DFORMREC& rule) {
  if (run.report == 0) open_report(run);
  const DiagMessage& message = message_of(run, rule.number);
  // A message without a heading belongs under the last one read, so heading_text then stays.
  if (message.heading) run.heading_text = *message.heading;

  std::optional<std::string> heading;
  // In a group last_heading holds the label and copy number, not the message heading, so the two
  // normally differ and copy_has_diagnostic decides.
  if (run.heading_text != run.last_heading) {
    if (!run.group) {
      heading = run.heading_text;
    } else if (!run.copy_has_diagnostic) {
      const std::string label = group_label(run);
      heading = (label.empty() ? run.heading_text : label) + " - #" + NUMSTR(run.copy);
    }
  }
  run.copy_has_diagnostic = true;
  // The heading's two lines and the message's, written at once.
  std::string text;
  if (heading) {
    text.append("     ").append(*heading).append("\r\n");
    // The underline is as long as the heading without the blanks that fill its 60-character line.
    text.append("     ").append(RTRIM(*heading).size(), '-').append("\r\n");
  }
  text += message.text;
  if (!text.empty()) dos().print(run.report, text);
  if (heading) run.last_heading = *heading;
}

}  // namespace ts
