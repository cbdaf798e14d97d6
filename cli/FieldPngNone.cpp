#include "cli/FieldPng.h"

// Without Qt there are no pictures to write.
std::string WriteFieldPng(const std::string&, int, TPerformerKind, TRobotField&) {
  return "this robot-run was built without Qt and draws no pictures";
}
