// The workbench `robot`.
#include "workbench/Startup.h"

int main(int argc, char** argv) {
  return RunWorkbench(argc, argv);
}
