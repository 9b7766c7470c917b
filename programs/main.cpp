// The multi-call binary: `taxsuite run NAME ...` or a program started by its own name.
#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::puts("taxsuite");
  return 0;
}
