// Kelvora's entry point: the app module picks the process role from the command line.
#include "app/run.h"

int main(int argc, char** argv) {
  return kelvora::run(argc, argv);
}
