// The run time's own state in the state file: the open files ("$files"), the screen
// ("$screen") and the keyboard buffer ("$keys"), so that one program per invocation works
// exactly like a chain in one process. Each is left out while it is in its start state.
//
// "$files": {"drive": "C", "dirs": {"C": "\\DATA"}, "open": [{"number": 3, "mode": "RANDOM",
//            "name": "C:\\X.DAT", "record_length": 150, "position": 0, "record": 2,
//            "column": 1, "buffer": "...", "fields": [["KEY", 0, 15], ...]}, ...]}
// "$screen": {"text": {"1": "row 1 as 80 bytes", ...}, "attrs": {"1": "160 hex digits", ...},
//            "cursor": [row, col], "cursor_visible": true, "cursor_shape": [6, 7],
//            "colour": [7, 0]}   (rows that are blank in the normal attribute left out)
// "$keys":   the keys in the buffer, in the key-script notation
#pragma once

#include <vector>

#include "platform/console.h"
#include "platform/dos.h"
#include "platform/json.h"
#include "platform/state_file.h"

namespace ts {

json::Value dos_state_to_json(const DosState& state);
DosState dos_state_from_json(const json::Value& value);  // StateError when malformed

json::Value screen_state_to_json(const ScreenState& state);
ScreenState screen_state_from_json(const json::Value& value);

// The sections for the process-wide dos(), screen() and keyboard(); loading "$files" reopens
// the files (a file that cannot be reopened is a StateError).
std::vector<StateSection> platform_state_sections();

}  // namespace ts
