#include "standin/driver.h"

#include <cstdlib>

int main(int Argc, char** Argv) {
  std::exit(Standin::Driver::Main(Argc, Argv));
}
