// Exit statuses of robot-run; with several files the highest one is returned.
#pragma once

enum TExitStatus : int {
  esOk = 0,           // the run ended normally, or the program translated
  esTaskWrong = 1,    // the Robot's task was judged wrong
  esTranslation = 2,  // translation error
  esRuntime = 3,      // run-time error
  esUsage = 4,        // bad usage or an unreadable file
  esStopped = 5,      // time-out, end of input while a read waits, or interrupt
};
