// The screen-library writer of the common tests, built into this binary too: the print screens'
// tests make their libraries with it.
#include "tests/common/slb_writer.cpp"  // NOLINT: one writer for every test binary
