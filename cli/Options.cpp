/*
 * Turns the command line into a TRunOptions in one pass from left to right, and answers what the
 * caller asks of it afterwards. ParseOptions hands each option that takes a checked value to a
 * small parser that accepts the whole text or throws EUsageError, so a bad command line gives no
 * half-filled result. Whether options fit together is not judged here: RunOptionsGiven names those
 * that need a run, and the caller decides.
 */
#include "cli/Options.h"

#include <charconv>
#include <cmath>

namespace {

// The value of an option that takes one, or EUsageError when none follows.
const std::string& OptionValue(const std::vector<std::string>& args, size_t& i) {
  // The next argument counts as the value even when it begins with a dash: "--input --json" sets
  // Input to "--json" and leaves Json false.
  if (i + 1 >= args.size()) throw EUsageError("option " + args[i] + " needs a value");
  // Moves the caller's index too, so that the loop in ParseOptions does not take the value for a
  // file or an option. The reference points into args and lives no longer than it.
  return args[++i];
}

TPerformerKind ParsePerformer(const std::string& name) {
  if (name == "turtle") return pkTurtle;
  if (name == "drawer") return pkDrawer;
  if (name == "robot") return pkRobot;
  throw EUsageError("unknown performer '" + name + "' (turtle, drawer or robot)");
}

int ParseScale(const std::string& text) {
  int scale = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  // from_chars stops at the first character that does not fit, so the end is compared as well:
  // "3x" parses as 3 but is refused. An empty text or "+3" fails with an error code.
  if (error != std::errc() || end != text.data() + text.size() || scale < 0 || scale > 5)
    throw EUsageError("--scale takes a number from 0 to 5, not '" + text + "'");
  return scale;
}

double ParseTimeout(const std::string& text) {
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // from_chars also reads "inf" and "nan", which isfinite turns away; a NaN would slip past the
  // test against 0, as every such comparison with it is false. "1e3" is accepted as 1000.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
      seconds <= 0)
    throw EUsageError("--timeout takes a positive number of seconds, not '" + text + "'");
  return seconds;
}

}  // namespace

TPerformerKind TRunOptions::PerformerKind() const {
  // A performer given by name wins even over a maze: "--maze m --performer turtle" gives pkTurtle.
  if (Performer) return *Performer;
  return Maze.empty() ? pkTurtle : pkRobot;
}

std::vector<std::string> TRunOptions::RunOptionsGiven() const {
  // The order is that of the tests below, not of the command line: "--json --png a.png" gives
  // "--png" first. --maze and --performer are left out because they also choose the performer for
  // a check.
  std::vector<std::string> given;
  if (!Input.empty()) given.push_back("--input");
  if (!Png.empty()) given.push_back("--png");
  if (Scale) given.push_back("--scale");
  if (Delay) given.push_back("--delay");
  if (Timeout) given.push_back("--timeout");
  if (Json) given.push_back("--json");
  return given;
}

TRunOptions ParseOptions(const std::vector<std::string>& args) {
  TRunOptions options;
  bool filesOnly = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument and a lone "-" count as file names, and so does everything after "--",
    // even "--json".
    if (filesOnly || arg.empty() || arg[0] != '-' || arg == "-") {
      options.Files.push_back(arg);
    } else if (arg == "--") {
      filesOnly = true;
    } else if (arg == "--check") {
      options.Check = true;
    } else if (arg == "--format") {
      options.Format = true;
    } else if (arg == "--help" || arg == "-h") {
      options.Help = true;
    } else if (arg == "--json") {
      options.Json = true;
    } else if (arg == "--delay") {
      options.Delay = true;
    } else if (arg == "--performer") {
      // An option given again replaces its earlier value, so the last one counts.
      options.Performer = ParsePerformer(OptionValue(args, i));
    } else if (arg == "--maze") {
      options.Maze = OptionValue(args, i);
    } else if (arg == "--input") {
      options.Input = OptionValue(args, i);
    } else if (arg == "--png") {
      options.Png = OptionValue(args, i);
    } else if (arg == "--scale") {
      options.Scale = ParseScale(OptionValue(args, i));
    } else if (arg == "--timeout") {
      options.Timeout = ParseTimeout(OptionValue(args, i));
    } else {
      throw EUsageError("unknown option " + arg);
    }
  }
  // Checked after the loop, since files and options may come in either order. --help needs no
  // file, but an unknown option beside it has already thrown.
  if (!options.Help && options.Files.empty()) throw EUsageError("no program file given");
  return options;
}

// The text is kept by hand: an option added to ParseOptions needs its line here as well.
std::string UsageText() {
  return "Usage: robot-run [options] FILE...\n"
         "Translates and runs programs of the teaching language from the command line.\n"
         "\n"
         "  --check              translate only, do not run\n"
         "  --format             print the text laid out by the formatter\n"
         "  --performer NAME     turtle | drawer | robot (default: robot with --maze,\n"
         "                       else turtle)\n"
         "  --maze FILE          the Robot's task (maze file)\n"
         "  --input FILE         console input, one typed line per read (default:\n"
         "                       standard input)\n"
         "  --png FILE           write the field picture as PNG after the run\n"
         "  --scale N            the Robot field's scale for --png, 0 to 5\n"
         "  --delay              keep the Robot's animation pauses\n"
         "  --timeout SECONDS    stop the run after that long\n"
         "  --json               one JSON object per program on standard output\n"
         "  --help               show this text\n"
         "\n"
         "Program files are Windows-1251 or UTF-8. Standard output shows the console\n"
         "(UTF-8) as it stands at the end of each run, with the lines typed into it.\n"
         "Standard error reports a translation error as FILE:LINE:COLUMN: message, a\n"
         "run-time error as FILE:LINE: message, otherwise the end-of-run report.\n"
         "With --maze every program gets the task afresh, so several programs are\n"
         "judged on the same task.\n"
         "Exit status: 0 ok, 1 task judged wrong, 2 translation error, 3 run-time error,\n"
         "4 bad usage or unreadable file, 5 stopped (time-out, end of input while a\n"
         "read waits, interrupt); with several files the highest.\n";
}
